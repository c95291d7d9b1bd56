#include "patterns/staged_clip.hpp"

namespace lk {
namespace {

Marks useFlags(const Filling& filling) {
    Marks flags;
    for (const int kind : filling.kinds) flags.push_back({'i' + std::to_string(kind) + "_hit", filling.use});
    return flags;
}

void addDropRules(View& view, const ClipStage& stage, const Filling& filling) {
    const Marks flags = useFlags(filling);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        DropRule rule{.label = view.label,
                      .kind = filling.kinds[i],
                      .writes = flags[i],
                      .repeats = filling.repeats,
                      .guard = filling.guard,
                      .target = view.clip,
                      .targetState = stage.at,
                      .kept = filling.kept,
                      .action = stage.filled};
        if (!filling.completion.empty()) rule.board = {'i' + std::to_string(i + 1), flags, filling.completion};
        view.dropRules.push_back(std::move(rule));
    }
}

void runStage(gamecontainer& game, Clip& clip, const std::vector<ClipStage>& stages, std::size_t index) {
    const ClipStage& stage = stages[index];
    clip.stop();
    if (index > 0 && stage.unlocks) game.enabletrue();
    const Marks passed = stage.passedWhen.empty() && stage.takes ? stage.takes->complete() : stage.passedWhen;
    if (!passed.empty() && game.progress.reached(passed)) {
        return clip.gotoAndStop(frameNumber(clip, stages.at(index + 1).at));
    }
    if (stage.takes && !stage.takes->completion.empty()) showParts(game.progress, clip, useFlags(*stage.takes));
    for (const auto& reward : stage.rewards) offer(game, clip, reward);
    if (stage.offers) stage.offers(game, clip);
}

}  // namespace

Marks Filling::complete() const {
    if (repeats) return {};
    return completion.empty() ? useFlags(*this) : Marks{{completion}};
}

Clip::Script playFrom(Frame frame) {
    return [frame = std::move(frame)](Clip& clip) { clip.gotoAndPlay(frameNumber(clip, frame)); };
}

Clip::Script stopAt(Frame frame) {
    return [frame = std::move(frame)](Clip& clip) { clip.gotoAndStop(frameNumber(clip, frame)); };
}

void showParts(const Progress& progress, const Clip& holder, const Marks& marks) {
    auto mark = marks.begin();
    for (Clip* part : holder.series("i", marks.size())) part->visible = progress.reached(*mark++);
}

View stagedView(std::string label, std::string parent, const StagedClip& staged) {
    View view{.label = std::move(label), .parent = std::move(parent), .clip = staged.clip};
    view.install = [stages = std::make_shared<const std::vector<ClipStage>>(staged.stages)](gamecontainer& game,
                                                                                            Clip& clip) {
        for (std::size_t index = 0; index < stages->size(); ++index) {
            const Frame& at = (*stages)[index].at;
            const auto* stageLabel = std::get_if<std::string>(&at);
            if (stageLabel != nullptr && !clip.hasLabel(*stageLabel)) continue;
            clip.setScript(frameNumber(clip, at),
                           [&game, stages, index](Clip& self) { runStage(game, self, *stages, index); });
        }
    };
    for (const auto& stage : staged.stages) {
        if (stage.takes) addDropRules(view, stage, *stage.takes);
        for (const auto& reward : stage.rewards) view.finished.push_back(reward.taken());
    }
    return view;
}

View targetView(std::string label, std::string parent, const Target& target) {
    return stagedView(
        std::move(label), std::move(parent),
        {target.clip,
         {{.takes = target.takes}, {.at = LastFrame{}, .rewards = target.rewards, .offers = target.atEnd}}});
}

}  // namespace lk
