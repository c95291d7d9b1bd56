/*
 * Loads a module from a timer instead of in the constructor, so the owner can place the empty view
 * first and the module's root appears in it later.
 */
#include "runtime/loader.hpp"

#include "runtime/stage.hpp"

namespace lk {

// The task keeps a reference to the catalogue, which must last until it has run or been cancelled.
Loader::Loader(Module& owner, const Catalogue& catalogue, std::string moduleName, Completion completion)
    : owner_(owner),
      view_(owner.library().createEmpty()),
      pending_(owner.scheduler().after(
          1, [this, &catalogue, moduleName = std::move(moduleName), completion = std::move(completion)] {
              if (load(catalogue, moduleName)) completion(module_->root());
          })) {}

Loader::~Loader() {
    // The task holds a pointer to this loader, so it must not outlive it.
    owner_.scheduler().cancel(pending_);
    view_->removeFromParent();
}

bool Loader::load(const Catalogue& catalogue, const std::string& moduleName) {
    try {
        // Built aside, so that a damaged module leaves nothing behind.
        auto module = std::make_unique<Module>(owner_.stage(), moduleName);
        // Only its own game: another's would play on this one's save.
        const std::string& game = module->library().manifest().game;
        const auto entry = catalogue.find(moduleName);
        if (entry == catalogue.end()) throw std::runtime_error("no game is known by that name");
        if (game != entry->second.game) throw std::runtime_error("it holds " + game + ", not " + entry->second.game);
        // The program comes before the call of root() below, so that it can bind asset classes
        // before the root clip is made.
        module->run(entry->second.program(*module));
        view_->addChild(module->root().shared());
        module_ = std::move(module);
    } catch (const std::exception& error) {
        owner_.stage().services().log.notice("cannot load " + moduleName + ": " + error.what());
    }
    return module_ != nullptr;
}

}  // namespace lk
