/*
 * Builds a pack's button from its title, its contents and a price drawn over the stones label.
 */
#include "Progress/PackCard.h"

#include "Core/LanguageManager.h"
#include "Widgets/Layout.h"

using namespace engine;

PackCard::PackCard(const char* titleKey, const backend::Pack& pack, Callback onTap)
    : Button("aquaSquare.png", std::move(onTap)) {
    addLabel(*this, text(titleKey), {Font::Regular, 30, palette::cream}, getSize().at(0.5f, 0.9f));
    addContents(pack);
    addPicture(*this, "labelWithStones.png", getSize().at(0.5f, 0.12f));
    addLabel(*this, std::to_string(pack.price), {Font::Regular, 50, palette::cream},
             getSize().at(0.5f, 0.12f));
}

void PackCard::addContents(const backend::Pack& pack) {
    struct Share {
        const char* picture;
        int count;
        float x;
    };
    // A pack is expected to hold all three kinds or just one. With all three, each has its own
    // column with a count above a small picture. A single kind, say 5 skips with no hints or
    // solves, gets one large picture in the middle and no number; two kinds would share that
    // place.
    const bool mixed = pack.skips > 0 && pack.hints > 0 && pack.solves > 0;
    for (const Share& share :
         {Share{"btn_skip.png", pack.skips, 0.25f}, Share{"btn_hint.png", pack.hints, 0.5f},
          Share{"btn_solve.png", pack.solves, 0.75f}}) {
        if (mixed) {
            addLabel(*this, std::to_string(share.count) + "x", {Font::Regular, 35, palette::cream},
                     getSize().at(share.x, 0.7f));
            addPicture(*this, share.picture, getSize().at(share.x, 0.5f))->setScale(0.35f);
        } else if (share.count > 0) {
            addPicture(*this, share.picture, getSize().at(0.5f, 0.55f))->setScale(0.75f);
        }
    }
}
