#pragma once

#include "engine/game.hpp"

namespace lk {

/// The names of the languages, from 1; also the frame labels of every translated clip.
inline constexpr std::array<const char*, 21> LanguageArray{
    "",        "english",  "arabic",  "danish",     "french",   "german",     "greek",
    "italian", "japanese", "korean",  "malay",      "polish",   "portuguese", "russian",
    "spanish", "swedish",  "turkish", "vietnamese", "chineses", "chineseT",   "dutch"};

/// The way into play: intro, title with its language panel and its prompt, instructions.
class Title {
public:
    explicit Title(gamecontainer& game) : game_(game) {}

    /// The intro.
    void addHandler();
    /// The title.
    void startHandler();
    /// The instructions.
    void instHandler();
    /// Stores the language, and translates the screen that is shown.
    void LanguageFun();

private:
    /// Ends the intro.
    void stopContinue(Clip& intro);
    /// Shows the language panel with English selected.
    void LangFun();
    /// Arms the language panel.
    void languageStart();
    void selectLanguageFun(int number);
    /// Deselects all language buttons.
    void resetFrames();
    /// Closes the language panel.
    void Titlecontinuefun();
    /// Arms Play.
    void stopbtnPlay();
    /// Play.
    void btnPlayclickfun();
    /// The prompt's new game.
    void btnPlayclickfun1();
    void btnContinueclickfun();
    /// Arms the instructions' button.
    void stopbackbtn();
    void backbtnclickfun();

    void showLanguagePanel(bool shown);
    void armContinue(Clip& button);
    void startAfresh();
    Clip& languageButton(int number) const;
    Clip& prompt() const;

    gamecontainer& game_;
};

}  // namespace lk
