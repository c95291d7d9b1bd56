/*
 * Builds views around a clip that rests at stages. Each stage's frame gets a script that reads the
 * progress and either sends the clip on to the next stage or readies this one: placed parts,
 * rewards, then whatever else it offers. The same stage list also yields the view's drop rules,
 * rewards and variables, so what the clip does and what the view declares come from one source.
 * Locks, tap targets and drop targets are ready-made stages for that list.
 */
#include "patterns/staged_clip.hpp"

namespace lk {
namespace {

void addDropRules(View& view, const ClipStage& stage, const Filling& filling) {
    const Marks flags = filling.useFlags();
    for (std::size_t i = 0; i < flags.size(); ++i) {
        DropRule rule{.label = view.label,
                      .kind = filling.kinds[i],
                      .writes = flags[i],
                      .repeats = filling.repeats,
                      .guard = filling.guard,
                      .target = view.clip,
                      .targetState = stage.at,
                      .kept = filling.kept,
                      .action = stage.filled,
                      .jumpTo = filling.jumpTo};
        // The slot is numbered by position, while the default flag is named by kind: kinds {7, 9}
        // give slot i1 with flag i7_hit and slot i2 with i9_hit. Each rule carries all the flags
        // of the board.
        if (!filling.completion.empty()) rule.board = {'i' + std::to_string(i + 1), flags, filling.completion};
        view.dropRules.push_back(std::move(rule));
    }
}

void runStage(GameFace& game, Clip& clip, const std::vector<ClipStage>& stages, std::size_t index) {
    const ClipStage& stage = stages[index];
    clip.stop();
    if (index > 0 && stage.unlocks) game.enabletrue();
    // An explicit passedWhen takes precedence over the filling's own completion. A stage with
    // neither leaves this empty and is not passed.
    const Marks passed = stage.passedWhen.empty() && stage.takes ? stage.takes->complete() : stage.passedWhen;
    // The last stage has nowhere to go on to, so it is readied even when its marks hold. A passed
    // stage returns here before it can offer anything; the next stage's script then makes the same
    // test for itself.
    if (!passed.empty() && game.progress.reached(passed) && index + 1 < stages.size()) {
        return clip.gotoAndStop(frameNumber(clip, stages[index + 1].at));
    }
    // Only a board has parts to show; without a completion variable the clip need not have
    // children i1, i2 and so on.
    if (stage.takes && !stage.takes->completion.empty()) showParts(game.progress, clip, stage.takes->useFlags());
    for (const auto& reward : stage.rewards) offer(game, clip, reward);
    if (stage.offers) stage.offers(game, clip);
}

/// Gives each stage's frame its script. A stage whose label the art lacks is a fault of the art.
ClipAction installing(std::vector<ClipStage> stages) {
    // The frame scripts share one stage list and keep it alive, however long the installer itself
    // lasts.
    return [stages = std::make_shared<const std::vector<ClipStage>>(std::move(stages))](GameFace& game, Clip& clip) {
        for (std::size_t index = 0; index < stages->size(); ++index) {
            // The frame is looked up in the clip being installed, so the view's clip and the
            // room's copy may have their labels at different frames.
            clip.setScript(frameNumber(clip, (*stages)[index].at),
                           [&game, stages, index](Clip& self) { runStage(game, self, *stages, index); });
        }
    };
}

}  // namespace

Marks Filling::useFlags() const {
    Marks marks;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Flags may be shorter than kinds, and the rest fall back to the default: kinds {4, 7}
        // with flags {"a"} give a and i7_hit.
        marks.push_back({i < flags.size() ? flags[i] : 'i' + std::to_string(kinds[i]) + "_hit", use});
    }
    return marks;
}

Marks Filling::complete() const {
    // Empty marks tell runStage that the stage is not to be passed by its filling.
    if (repeats) return {};
    return completion.empty() ? useFlags() : Marks{{completion}};
}

Clip::Script playFrom(Frame frame) {
    return [frame = std::move(frame)](Clip& clip) { clip.gotoAndPlay(frameNumber(clip, frame)); };
}

Clip::Script stopAt(Frame frame) {
    return [frame = std::move(frame)](Clip& clip) { clip.gotoAndStop(frameNumber(clip, frame)); };
}

Clip::Script playOn() {
    // With no label the clip plays on from the frame where it stands.
    return [](Clip& clip) { clip.gotoAndPlay(clip.label().empty() ? clip.frame() : clip.frameOf(clip.label())); };
}

void showParts(const Progress& progress, const Clip& holder, const Marks& marks) {
    auto mark = marks.begin();
    // Children and marks are paired by position, so the marks must be in slot order.
    for (Clip* part : holder.series("i", marks.size())) part->visible = progress.reached(*mark++);
}

View stagedView(std::string label, std::string parent, const StagedClip& staged) {
    View view{.label = std::move(label), .parent = std::move(parent), .clip = staged.clip};
    view.install = installing(staged.stages);
    if (staged.roomStages) view.installCopy = installing(*staged.roomStages);
    for (const auto& stage : staged.stages) {
        if (stage.takes) addDropRules(view, stage, *stage.takes);
        for (const auto& reward : stage.rewards) {
            view.finished.push_back(reward.taken());
            view.takings.push_back({reward.kind, reward.taken()});
        }
        // The view has room for one combination, and the first stage that brings one provides it.
        if (stage.combination && !view.combination) view.combination = stage.combination;
        view.stageFrames.push_back(stage.at);
    }
    // Counters and completions may be left empty, and such names are kept out of the list. A
    // variable used by several stages is listed more than once.
    const auto note = [&view](const std::string& variable) {
        if (!variable.empty()) view.variables.push_back(variable);
    };
    for (const auto& stage : staged.stages) {
        for (const auto& mark : stage.passedWhen) note(mark.variable);
        for (const auto& reward : stage.rewards) note(reward.counter);
        for (const auto& variable : stage.variables) note(variable);
        if (!stage.takes) continue;
        for (const auto& mark : stage.takes->useFlags()) note(mark.variable);
        for (const auto& mark : stage.takes->guard) note(mark.variable);
        note(stage.takes->completion);
    }
    return view;
}

View targetView(std::string label, std::string parent, const Target& target) {
    // The first stage waits at frame 1 and, once filled, plays from frame 2 towards the last one,
    // where the rewards are. On a later arrival a completed filling sends the clip straight to
    // that last frame.
    return stagedView(
        std::move(label), std::move(parent),
        {target.clip,
         {{.takes = target.takes}, {.at = LastFrame{}, .rewards = target.rewards, .offers = target.atEnd}}});
}

ClipStage lockStage(Frame at, const DialLock& lock) {
    const auto arm = [lock](GameFace& game, Clip& clip) {
        // The combination belongs to the clip's symbol, so it can be looked up only when the stage
        // is readied, not when it is described.
        const auto& combinations = clip.symbol().combinations;
        const auto answers = combinations.find(lock.prefix);
        if (answers == combinations.end()) throw Missing("no combination drawn for the dials " + lock.prefix);
        const Giving& giving = lock.giving;
        game.openLock(clip,
                      {answers->second,
                       lock.clue,
                       {giving.counter, game.progress[giving.counter], giving.opens, giving.sound},
                       lock.prefix},
                      game.gameMc.find("lock1"));
    };
    return {.at = std::move(at),
            .passedWhen = lock.giving.passed(),
            .offers = arm,
            .combination = Combination{Combination::Input::dials, lock.prefix, {}},
            .variables = {lock.clue}};
}

ClipStage tapStage(Frame at, const TapAdvance& tap) {
    const auto arm = [tap](GameFace& game, Clip& staged) {
        const Giving& giving = tap.giving;
        // The tap may land on a child, but the staged clip is handed over as well, whichever takes
        // it.
        Clip& target = tap.tapped.empty() ? staged : staged[tap.tapped];
        game.Click_Movefun(target, {giving.counter, game.progress[giving.counter], giving.opens, giving.sound}, staged);
    };
    return {.at = std::move(at), .passedWhen = tap.giving.passed(), .offers = arm};
}

ClipAction endsThePlay(Milliseconds delay) {
    return [delay](GameFace& game, Clip& /*way*/) {
        game.enablefalse();
        game.endAfter(delay);
    };
}

ClipAction stepsTo(std::string child, Frame frame) {
    return [child = std::move(child), frame = std::move(frame)](GameFace&, Clip& clip) {
        // The child's handler holds its parent weakly, since a strong pointer would keep the two
        // alive through each other. A tap after the clip is gone does nothing.
        clip[child].arm(On::tap, "stepTo", [frame, held = std::weak_ptr(clip.shared())](const Event&) {
            if (const auto stepped = held.lock()) stepped->gotoAndStop(frameNumber(*stepped, frame));
        });
    };
}

}  // namespace lk
