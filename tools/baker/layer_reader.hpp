#pragma once

#include "tools/baker/scene.hpp"
#include "tools/baker/source.hpp"

namespace lk::baker {

/// Reads layers, spelling out the templates, so that every layer has one picture, text, symbol or list of layers.
class LayerReader {
public:
    LayerReader(Drawings& drawings, const Drawing* drawing) : drawings_(&drawings), drawing_(drawing) {}

    /// The reader for an entry, which may name a drawing of its own.
    LayerReader at(const Source& entry) const;
    const Drawing& drawing(const Source& entry) const;

    /// An empty clip.
    Layer blank(const Source& entry) const;
    /// A touchable clip that shows the element of its own name.
    Layer pickUp(const Source& entry, const std::string& name) const;
    /// An entry as a clip of its own, whatever its content.
    Layer clip(const Source& entry) const;
    /// Adds the list under `key` to the clip.
    void addLayers(const Source& entry, const std::string& key, Layer& clip) const;

private:
    void add(const Source& entry, Layer& clip) const;
    void addSeries(const Source& entry, const std::string& key, Layer& clip) const;
    void addReward(const Source& entry, Layer& clip) const;
    void addUses(const Source& entry, Layer& clip) const;
    void addContent(const Source& entry, const Layer& model, Layer& clip) const;
    /// A text, a caption or a field.
    void addWords(const Source& entry, const Layer& model, Layer& clip) const;
    Layer placed(const Source& entry) const;
    Layer sprite(const Source& entry, Layer model, const std::string& id) const;
    std::vector<Layer> stamped(const Source& entry, const Layer& model, const std::string& id) const;
    std::string checked(const Source& entry, const std::string& id) const;

    Drawings* drawings_;
    const Drawing* drawing_;
};

}  // namespace lk::baker
