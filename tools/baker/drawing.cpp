/*
 * Loads an SVG file and its includes into one document, and draws chosen parts of it. Loading
 * indexes the elements by id and by paint order, and collects styles and lamps. To draw, an
 * Extract copies the chosen element into a small document with what it refers to, and librsvg
 * paints that into a Raster. Bounds are found by drawing and then measuring pixels, first
 * coarsely, then at one pixel a unit.
 */
#include "tools/baker/drawing.hpp"

#include <librsvg/rsvg.h>

#include <sstream>
#include <string_view>

#include "tools/baker/art_error.hpp"

namespace lk::baker {
namespace {

namespace fs = std::filesystem;

bool named(pugi::xml_node node, std::string_view tag) {
    return node.name() == tag;
}

// The spaces added at both ends make whole words match: "guide" is not found in "guidepost", but
// is in "big guide".
bool hasClass(pugi::xml_node node, const std::string& name) {
    const pugi::xml_attribute classes = node.attribute("class");
    return !classes.empty() && (' ' + std::string(classes.value()) + ' ').find(' ' + name + ' ') != std::string::npos;
}

// The node itself is tested first, then its ancestors up to the document.
template <class Test>
bool liesIn(pugi::xml_node node, Test test) {
    for (; !node.empty(); node = node.parent()) {
        if (test(node)) return true;
    }
    return false;
}

bool isDefinition(pugi::xml_node node) {
    return liesIn(node, [](pugi::xml_node above) { return named(above, "defs"); });
}

// The first class that matches wins; a light with none of them is painted over plainly.
cairo_operator_t blendModeOf(pugi::xml_node light) {
    if (hasClass(light, "multiply")) return CAIRO_OPERATOR_MULTIPLY;
    if (hasClass(light, "overlay")) return CAIRO_OPERATOR_OVERLAY;
    if (hasClass(light, "dodge")) return CAIRO_OPERATOR_COLOR_DODGE;
    if (hasClass(light, "screen")) return CAIRO_OPERATOR_SCREEN;
    return CAIRO_OPERATOR_OVER;
}

// The old attribute goes first, because append_attribute() would add a second one of the same
// name.
void set(pugi::xml_node node, const char* name, const std::string& value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

}  // namespace

/// A small document of its own that holds one element, its ancestors and whatever they refer to. The renderer can
/// pick an element itself, but then drops its filters, and parses the whole room for every rivet.
class Drawing::Extract {
public:
    // Copying fills wanted_ with the ids referred to; the loop at the end then brings in their
    // elements until nothing is missing.
    Extract(const Drawing& drawing, pugi::xml_node element, const Selection& selection)
        : drawing_(drawing), selection_(selection), root_(shell(drawing.document_.first_child(), document_)) {
        pugi::xml_node definitions = root_.append_child("defs");
        for (const auto style : drawing.styles_) {
            // leftOut() drops styles from where they stood, so they are gathered here. Their rules
            // may refer to elements as well, such as a filter.
            root_.append_copy(style);
            noteReferences(style.text().get());
        }
        if (element.empty()) {
            copyChildren(drawing.document_.first_child(), root_, true);
        } else {
            copyElement(element);
        }
        // A copied definition may want further ids. The loop still ends, even when definitions
        // refer to each other, because copy() puts every id it copies into present_.
        while (!wanted_.empty()) {
            const std::string id = wanted_.extract(wanted_.begin()).value();
            if (present_.contains(id)) continue;
            if (!drawing.has(id)) throw ArtError(drawing.file(), "unknown element \"" + id + "\"");
            // Not painted, so that `without` takes nothing out of a definition that something else
            // shows.
            copy(drawing.byId_.at(id), definitions, false);
        }
    }

    // Sets the part of the stage to show. Without the aspect ratio the window is stretched to the
    // raster: 100 by 50 units on 200 by 200 pixels are scaled by 2 across and 4 down.
    std::string text(const Rect& window) {
        std::ostringstream out;
        out.precision(10);
        out << window.x << ' ' << window.y << ' ' << window.w << ' ' << window.h;
        set(root_, "viewBox", out.str());
        set(root_, "preserveAspectRatio", "none");
        root_.remove_attribute("width");
        root_.remove_attribute("height");
        out.str("");
        document_.save(out, "", pugi::format_raw);
        return out.str();
    }

private:
    void copyElement(pugi::xml_node element) {
        // Must be settled before anything is copied, since leftOut() and ancestry() ask for it.
        // Guides are normally left out, and appear when the chosen element is a guide or lies in
        // one.
        showGuides_ = liesIn(element, [](pugi::xml_node above) { return hasClass(above, "guide"); });
        // What lies in a defs element is not painted, so a definition is hung straight under the
        // root, without its ancestors.
        const pugi::xml_node made = copy(element, isDefinition(element) ? root_ : ancestry(element.parent()), true);
        // A guide is filled with opaque black whatever its own style says, so that its shape can
        // be measured.
        if (showGuides_) set(made, "style", "fill:#000;fill-opacity:1;opacity:1;stroke:none;display:inline");
    }

    // Rebuilds the chain of ancestors from the root down, without their other children, so that
    // their transforms, clips and inherited styles still apply.
    pugi::xml_node ancestry(pugi::xml_node node) {
        if (node == drawing_.document_.first_child()) return root_;
        const pugi::xml_node made = shell(node, ancestry(node.parent()));
        if (showGuides_) set(made, "style", "display:inline");
        return made;
    }

    pugi::xml_node shell(pugi::xml_node node, pugi::xml_node into) {
        pugi::xml_node made = into.append_child(node.name());
        for (const auto attribute : node.attributes()) made.append_copy(attribute);
        // Stamps go in before the references are noted, so that the id shown instead is fetched.
        // With the stamp "face" to "moon", an element of class "face" gets href="#moon".
        for (const auto& [kind, id] : selection_.stamps) {
            if (hasClass(node, kind)) set(made, "href", '#' + id);
        }
        for (const auto attribute : made.attributes()) {
            const std::string_view value = attribute.value();
            // ends_with() takes in both "href" and "xlink:href".
            if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
                wanted_.emplace(value.substr(1));
            }
            noteReferences(value);
        }
        return made;
    }

    // "url(#a) url(#b)" yields a and b.
    void noteReferences(std::string_view text) {
        constexpr std::string_view opening = "url(#";
        for (auto at = text.find(opening); at != std::string_view::npos; at = text.find(opening)) {
            text.remove_prefix(at + opening.size());
            wanted_.emplace(text.substr(0, text.find(')')));
        }
    }

    pugi::xml_node copy(pugi::xml_node node, pugi::xml_node into, bool painted) {
        const pugi::xml_node made = shell(node, into);
        present_.insert(node.attribute("id").value());
        copyChildren(node, made, painted);
        return made;
    }

    void copyChildren(pugi::xml_node node, pugi::xml_node into, bool painted) {
        for (const auto child : node.children()) {
            if (child.type() != pugi::node_element) {
                into.append_copy(child);
            } else if (!leftOut(child, painted)) {
                copy(child, into, painted);
            }
        }
    }

    bool leftOut(pugi::xml_node node, bool painted) const {
        return named(node, "defs") || named(node, "style") || (!showGuides_ && hasClass(node, "guide")) ||
               (painted && selection_.without.contains(node.attribute("id").value()));
    }

    const Drawing& drawing_;
    const Selection& selection_;
    Ids wanted_;
    Ids present_;
    bool showGuides_ = false;
    pugi::xml_document document_;
    // Has to be declared last: its initialiser calls shell(), which already uses document_,
    // wanted_ and selection_.
    pugi::xml_node root_;
};

Drawing::Drawing(const fs::path& file, fs::path tiles) : tiles_(std::move(tiles)) {
    load(file, document_);
    // Returning false keeps find_node() going through the whole tree, in document order, which is
    // the order of painting. An id must be unique across all included files.
    document_.find_node([&](pugi::xml_node node) {
        order_.emplace(node, order_.size());
        const std::string id = node.attribute("id").value();
        if (!id.empty() && !byId_.emplace(id, node).second) throw ArtError(file, "duplicate id \"" + id + "\"");
        if (named(node, "style")) styles_.push_back(node);
        if (hasClass(node, "light") && !isDefinition(node)) lights_.push_back(node);
        return false;
    });
}

void Drawing::load(const fs::path& file, pugi::xml_node into) {
    const fs::path whole = fs::weakly_canonical(file);
    // A file is listed before its includes are resolved, so a circle of includes ends here; the
    // place of the repeated include stays an empty group.
    if (std::ranges::find(files_, whole) != files_.end()) return;
    files_.push_back(whole);
    pugi::xml_document source;
    if (const auto parsed = source.load_file(whole.c_str()); !parsed) {
        throw ArtError(whole, std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset));
    }
    resolveIncludes(into.append_copy(source.document_element()), whole);
}

// The include element turns into a group that holds the root of the included file. Its path is
// relative to the including file, and must be read before the attributes are removed.
void Drawing::resolveIncludes(pugi::xml_node node, const fs::path& file) {
    if (named(node, "xi:include")) {
        const fs::path included = file.parent_path() / node.attribute("href").value();
        node.set_name("g");
        node.remove_attributes();
        load(included, node);
        return;
    }
    for (const auto child : node.children()) resolveIncludes(child, file);
}

Raster Drawing::render(const Selection& selection, const Rect& window, int width, int height) const {
    if (selection.element.empty()) return render({}, selection, window, width, height);
    if (!has(selection.element)) throw ArtError(file(), "unknown element \"" + selection.element + "\"");
    return render(byId_.at(selection.element), selection, window, width, height);
}

Raster Drawing::render(pugi::xml_node element, const Selection& selection, const Rect& window, int width,
                       int height) const {
    const std::string text = Extract(*this, element, selection).text(window);
    // The stream does not copy the bytes, so `text` has to outlive it.
    const Owned<GInputStream, g_object_unref> stream(
        g_memory_input_stream_new_from_data(text.data(), static_cast<gssize>(text.size()), nullptr));
    // Gives librsvg the folder in which relative names of bitmaps are looked up.
    const Owned<GFile, g_object_unref> base(g_file_new_for_path((tiles_ / "drawing.svg").c_str()));
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> svg(
        rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
    Raster raster(width, height);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    // Without a handle the second call is skipped, so `error` is set by one call at most.
    if (!svg || rsvg_handle_render_document(svg.get(), raster.pen().get(), &viewport, &error) == FALSE) {
        const Owned<GError, g_error_free> failure(error);
        throw ArtError(file(), failure ? failure->message : "cannot be drawn");
    }
    return raster;
}

void Drawing::light(const Selection& selection, const Rect& window, Raster& colours) const {
    // The selection has to name an existing element; at() throws otherwise.
    const pugi::xml_node element = byId_.at(selection.element);
    if (isDefinition(element)) return;
    for (const auto lamp : lights_) {
        // A lamp inside a sprite is part of that sprite, and lights only the sprites that lie inside it too.
        const bool belongsElsewhere = liesIn(lamp, [&](pugi::xml_node holder) {
            // The element's own lamps are already drawn with it. A lamp in a sprite listed in
            // `without` counts only if the element lies in that sprite too.
            return holder == element || (selection.without.contains(holder.attribute("id").value()) &&
                                         !liesIn(element, [&](pugi::xml_node above) { return above == holder; }));
        });
        // A lamp painted before the element lies beneath it and does not light it.
        if (belongsElsewhere || order_.at(lamp) < order_.at(element)) continue;
        colours.blend(render(lamp, selection, window, colours.width(), colours.height()), blendModeOf(lamp));
    }
}

Rect Drawing::roughBounds(const Selection& selection) const {
    constexpr double unitsPerPixel = 4;
    Rect canvas = stageRect.grown(400);
    // The second try is made when the first finds nothing, or finds something so near the lower
    // edge that it may go on below.
    for (const double taller : {0, 2400}) {  // only the strip reaches far below the stage
        canvas.h += taller;
        const Rect found =
            render(selection, canvas, int(canvas.w / unitsPerPixel), int(canvas.h / unitsPerPixel)).boundsOf(1);
        if (found.empty()) continue;
        // The margin of 2 pixels, 8 units on the stage, makes up for what so coarse a picture
        // misses.
        const Rect box = found.grown(2).scaled(unitsPerPixel).moved(canvas.corner());
        if (box.bottom() < canvas.bottom() || taller > 0) return box;
    }
    return {};
}

// The rough box keeps this finer picture small; its corner is then added to get back to stage
// coordinates.
Rect Drawing::solidBounds(const std::string& id) const {
    const Selection selection{.element = id};
    const Rect rough = roughBounds(selection);
    if (rough.empty()) throw ArtError(file(), "element \"" + id + "\" draws nothing");
    return render(selection, rough, int(rough.w), int(rough.h)).solidBounds().moved(rough.corner());
}

// Canonical keys let two spellings of a path share one drawing. References stay valid as more are
// loaded, because a std::map does not move its elements.
const Drawing& Drawings::operator[](const fs::path& file) {
    return loaded_.try_emplace(fs::weakly_canonical(file), file, tiles_).first->second;
}

std::set<fs::path> Drawings::filesRead() const {
    std::set<fs::path> files;
    for (const auto& [name, drawing] : loaded_) files.insert(drawing.files().begin(), drawing.files().end());
    return files;
}

}  // namespace lk::baker
