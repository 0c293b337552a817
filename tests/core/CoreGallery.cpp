/*
 * Brings up the ban screen by refusing the first sign-in, and takes its picture for the gallery.
 */
#include "support/Gallery.h"

using namespace support;

namespace {

class CoreGallery : public GalleryTest {};

TEST_P(CoreGallery, Ban) {
    game.network.failNext("login_by_gp", backend::ErrorCode::Banned);
    game.start();
    ASSERT_TRUE(game.waitFor(game.text("msBanText")));
    shoot("ban");
}

INSTANTIATE_GALLERY(CoreGallery);

} // namespace
