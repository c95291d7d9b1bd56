#pragma once

#include "runtime/module.hpp"

namespace lk {

/// Loads one module and shows it. Destroying the loader unloads the module, or abandons the load.
class Loader final : public Pinned {
public:
    using Completion = std::function<void(Clip& moduleRoot)>;

    /// `completion` follows between events, once the module's first frame has run. A failure is only logged.
    Loader(Module& owner, const Catalogue& catalogue, std::string moduleName, Completion completion);
    ~Loader() override;

    /// The clip in which the module appears.
    const ClipPtr& view() const { return view_; }
    /// Null until the load has completed.
    Module* module() const { return module_.get(); }

private:
    bool load(const Catalogue& catalogue, const std::string& moduleName);

    Module& owner_;
    ClipPtr view_;
    std::unique_ptr<Module> module_;
    Scheduler::TimerId pending_;
};

}  // namespace lk
