/*
 * Builds the player's statistics page in two parts. The sub-tabs, greeting and list buttons are
 * made once in the constructor, while the figures sit on a layer of their own that is emptied and
 * refilled on each switch of sub-tab and each call of updateFigures(). A tap stores the sub-tab's
 * index, and that index picks the entry of subTabTable that says which record to read. The
 * progress is kept by reference, so newly arrived figures appear at the next updateFigures().
 */
#include "Progress/StatisticsTab.h"

#include "Core/LanguageManager.h"
#include "Core/Singleton.h"
#include "Progress/GameFigures.h"
#include "Widgets/PieChart.h"

using namespace engine;
using backend::GameProgress;

namespace {

struct SubTab {
    const char* titleKey;
    // A pointer to member, so that one table can select among the records of whichever
    // GameProgress is at hand.
    backend::UserProgress GameProgress::*record;
    bool hasChart;
};

// In the order of choosedStatisticTab.
constexpr std::array subTabTable{
    SubTab{"asOverallTab", &GameProgress::overall, true},
    SubTab{"asChallengeTab", &GameProgress::challenge, true},
    SubTab{"asLastGameTab", &GameProgress::last, false},
    SubTab{"asBestGameTab", &GameProgress::best, false},
};

struct ListRow {
    statisticList list;
    const char* nameKey;
    // A fraction of the window's height.
    float y;
    bool hasDivider;
};

// These rows share the page with the figure rows that updateFigures() places at 0.7, 0.65, 0.3 and
// 0.25, so heights must be changed in both places together.
constexpr std::array listRows{
    ListRow{statisticList::GuessedWords, "lsWordsTab", 0.2f, true},
    ListRow{statisticList::LosingWords, "asLosingWords", 0.15f, true},
    ListRow{statisticList::BeatFriends, "asBeatFriends", 0.1f, false},
    ListRow{statisticList::WinningFriends, "asWinningFriends", 0.05f, false},
};

constexpr Lettering rowLettering{Font::Regular, 60, palette::cherry};

Label* addRowName(Node& parent, const char* key, float y) {
    return addLabel(parent, text(key), rowLettering, {window(0.05f, y), anchor::left});
}

// Leads the eye from a row's name to whatever stands at its right end.
void addDivider(Node& parent, const Label& name, float endX) {
    // The line starts a tenth of the name's width past its end: a name 200 wide that begins at 50
    // gives a start at 270.
    const Vec2 start = name.getBoundingBox().at(1.1f, 0.2f);
    parent.add<Shape>()->addLine(start, {endX, start.y}, 2, palette::cherry);
}

void addValueRow(Node& parent, const char* nameKey, const std::string& value, float y) {
    const Label* name = addRowName(parent, nameKey, y);
    const Label* figure = addLabel(parent, value, rowLettering, {window(0.95f, y), anchor::right});
    // The figure hangs from its right edge, so its left edge moves with its length. It has to
    // exist before the divider can end there.
    addDivider(parent, *name, figure->getBoundingBox().x);
}

std::string getPlayerName() {
    const Singleton& game = Singleton::getInstance();
    const std::string name = game.getGameCenterPlayerName();
    return name.empty() ? game.getAnonymousPlayerName() : name;
}

} // namespace

StatisticsTab::StatisticsTab(const std::optional<GameProgress>& progress, const ListCallback& onOpenList)
    : progress(progress), figureLayer(addLayer(*this)) {
    addSubTabs();
    addLabel(*this, text("asHello") + getPlayerName(), {Font::BlackItalic, 40, palette::cherry},
             {window(0.1f, 0.755f), anchor::left})
        ->setMaxWidth(0.8f * windowWidth());
    addPicture(*this, "cherry_pixel.png", window(0.5f, 0.72f), {0.9f * windowWidth(), 6});
    addListRows(onOpenList);
    // Needs the sub-tabs and the figure layer to exist, since it underlines the first tab and
    // draws the first figures.
    switchTabUnderlines(choosedStatisticTab::Overall);
}

const backend::UserProgress* StatisticsTab::getRecord() const {
    // The pointer leads into the caller's progress, so it must not be kept once that is replaced
    // or emptied.
    return progress ? &(*progress.*subTabTable[chosenTab].record) : nullptr;
}

void StatisticsTab::lockButtons(bool lock) {
    subTabs->setEnabled(!lock);
    plusMenu->setEnabled(!lock);
}

void StatisticsTab::addSubTabs() {
    subTabs = add<TextTabs>(0.15f);
    for (std::size_t tab = 0; tab < subTabTable.size(); ++tab) {
        subTabs->addTab(text(subTabTable[tab].titleKey), {Font::Regular, 40, palette::cherry},
                        window(0.125f + 0.25f * static_cast<float>(tab), 0.81f),
                        [this, tab] { switchTabUnderlines(static_cast<choosedStatisticTab>(tab)); });
    }
}

void StatisticsTab::addListRows(const ListCallback& onOpenList) {
    plusMenu = add<Menu>();
    for (const ListRow& row : listRows) {
        const Label* name = addRowName(*this, row.nameKey, row.y);
        // The call-back is copied into each button, because the constructor's reference need not
        // live as long as the buttons.
        addButton(*plusMenu, "plusBtnCherry.png", window(0.92f, row.y), [onOpenList, list = row.list] {
            onOpenList(list);
        })->setScale(0.8f);
        if (row.hasDivider) {
            addDivider(*this, *name, 0.85f * windowWidth());
        }
    }
}

void StatisticsTab::switchTabUnderlines(choosedStatisticTab tab) {
    playClick();
    chosenTab = static_cast<std::size_t>(tab);
    subTabs->underline(chosenTab);
    updateFigures();
}

void StatisticsTab::updateFigures() {
    const backend::UserProgress* record = getRecord();
    // Without a record the rows are still drawn, from a default one, so the page keeps its layout
    // while it waits.
    const GameFigures figures(record ? *record : backend::UserProgress{});
    // Only this layer is cleared; the row names and buttons for the lists belong to the tab itself
    // and stay.
    figureLayer->removeAllChildren();
    addValueRow(*figureLayer, "asTotalScore", figures.score, 0.7f);
    addValueRow(*figureLayer, "asWords", figures.words, 0.65f);
    addValueRow(*figureLayer, "asGameTime", figures.time, 0.3f);
    addValueRow(*figureLayer, "asAvgTime", record ? figures.timePerWord : "0\"0", 0.25f);
    if (record && subTabTable[chosenTab].hasChart) {
        // Any larger, and a hand straight above or below it would touch the row there.
        addNode<PieChart>(*figureLayer, window(0.5f, 0.47f), 0.085f * windowHeight(), figures.guessed);
    }
}
