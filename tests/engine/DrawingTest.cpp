/*
 * Builds small scenes, captures the frame and compares its pixels with the colours expected there.
 * Scenes use design units with y upward, while images and frames count rows from the top, so
 * points pass through the engine's view before a pixel is read. The drawing tests run once per
 * renderer over a white background, so gaps and hidden parts show up as white. The resource tests
 * at the end check when frames are drawn, how long textures live and what is logged for bad
 * assets.
 */
#include "engine/StageFixture.h"
#include "scene/ParticleSystem.h"

#include <fmt/core.h>

using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace engine {
namespace {

// Each channel may differ by up to 6, so 128 matches 122 to 134. Alpha is not compared.
MATCHER_P(Resembles, color, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.red, arg.green, arg.blue);
    constexpr int tolerance = 6;
    return std::abs(arg.red - color.red) <= tolerance && std::abs(arg.green - color.green) <= tolerance &&
           std::abs(arg.blue - color.blue) <= tolerance;
}

// Red above blue on the left, green above white on the right.
Image quarters(int side) {
    Image image(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            image.at(x, y) = x < side / 2 ? (y < side / 2 ? red : blue) : (y < side / 2 ? green : white);
        }
    }
    return image;
}

// Every picture must be right both in software and with OpenGL.
class DrawingTest : public testing::WithParamInterface<const char*>, public StageFixture {
protected:
    DrawingTest() : StageFixture(GetParam()) { scene->addAt<Box>(-9, Rect::of(windowSize()), white); }

    // Takes design units and truncates to a pixel. Each call captures a whole new frame, so tests
    // that look at many pixels capture once and read the image.
    Color colorAt(float x, float y) {
        const Vec2 pixel = driver.getEngine().getView().apply(Vec2{x, y});
        return driver.capture().at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // The file name is fixed, so a second call in one test would overwrite the picture behind the
    // first sprite.
    Sprite* addSprite(const Image& image) {
        auto* sprite = scene->add<Sprite>(writePicture("picture.png", image));
        sprite->setPosition({200, 300});
        return sprite;
    }
};

#ifdef __SANITIZE_ADDRESS__
// The OpenGL driver keeps memory that the leak checker would blame on us.
INSTANTIATE_TEST_SUITE_P(Renderers, DrawingTest, testing::Values("dummy"));
#else
INSTANTIATE_TEST_SUITE_P(Renderers, DrawingTest, testing::Values("dummy", "offscreen"));
#endif

TEST_P(DrawingTest, ChildrenCountFromTheCornerAndTurnClockwiseAboutTheAnchor) {
    Sprite* sprite = addSprite(quarters(100));
    // Children count from the sprite's lower left corner, here (150, 250), so this box covers
    // (150, 350) to (170, 370), just above the sprite.
    Node* child = sprite->add<Box>(Rect{0, 100, 20, 20}, green);
    EXPECT_THAT(colorAt(175, 325), Resembles(red));
    EXPECT_THAT(colorAt(160, 360), Resembles(green));
    sprite->setFlippedY(true);
    EXPECT_THAT(colorAt(175, 325), Resembles(blue));
    sprite->setFlippedY(false);

    sprite->setRotation(90);
    sprite->setScale(2);
    EXPECT_THAT(colorAt(250, 350), Resembles(red));
    // The child's origin was 50 left of the centre and 50 above it. Doubled and turned a quarter
    // clockwise, that becomes 100 right and 100 above, which is (300, 400).
    EXPECT_THAT(child->getTransformToWindow().apply(Vec2{}), IsAt(Vec2{300, 400}));
    EXPECT_THAT(sprite->getBoundingBox().at(0, 0), IsAt(Vec2{100, 200}));

    auto* layer = scene->add<Layer>();
    layer->setPosition({10, 0});
    layer->setScale(0.5f);
    // The layer shrinks about its centre although its position moves its corner: 10 + 200 - 100 =
    // 110 and 300 - 150 = 150.
    EXPECT_THAT(layer->getBoundingBox().at(0, 0), IsAt(Vec2{110, 150}));
}

TEST_P(DrawingTest, ZOrderThenAgeDecideWhatIsOnTopAndOpacityCascadesOnlyWhenAsked) {
    Node* parent = scene->add<Box>(Rect{0, 0, 100, 100}, red);
    parent->addAt<Box>(1, Rect{0, 0, 20, 20}, red);
    // It shares its z order with the red box before it, so the later one wins at (10, 10). Both
    // beat the green box at 0, although that is added after them.
    parent->addAt<Box>(1, Rect{0, 0, 20, 20}, blue);
    parent->add<Box>(Rect{0, 0, 40, 40}, green);
    parent->addAt<Box>(-1, Rect{0, 0, 100, 100}, blue);
    EXPECT_THAT(colorAt(10, 10), Resembles(blue));
    EXPECT_THAT(colorAt(90, 90), Resembles(red));
    // Without cascading only the parent itself vanishes. With it the children go too, even the
    // blue one behind, and the background shows.
    parent->setOpacity(0);
    EXPECT_THAT(colorAt(30, 30), Resembles(green));
    parent->setCascadeOpacity(true);
    EXPECT_THAT(colorAt(30, 30), Resembles(white));
}

TEST_P(DrawingTest, APictureScaledFarBeyondTheWindowStillFillsIt) {
    Sprite* sprite = addSprite(quarters(400));
    // This is the middle of the red quarter, which alone reaches 40000 units to each side once
    // scaled, so both corners of the window must be red.
    sprite->setAnchor({0.25f, 0.75f});
    sprite->setScale(400, 600);
    EXPECT_THAT(colorAt(2, 2), Resembles(red));
    EXPECT_THAT(colorAt(398, 598), Resembles(red));
}

TEST_P(DrawingTest, AShrunkPictureIsAveragedAndHasNoDarkFringe) {
    Image stripes(256, 256, clear);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 128; x += 2) {
            // Red and clear columns alternate, so averaging over white gives half red, (255, 128,
            // 128), where picking single pixels would give plain red or white.
            stripes.at(x, y) = red;
        }
    }
    addSprite(stripes)->setScale(0.37f);
    EXPECT_THAT(colorAt(180, 300), Resembles(Color{255, 128, 128}));
    const Image frame = driver.capture();
    EXPECT_TRUE(std::ranges::all_of(frame.pixels, [](Color pixel) { return pixel.red > 248; }));
}

// Only what shows is drawn, so this holds a picture with every kind of part against a plain calculation.
TEST_P(DrawingTest, HiddenPlainAndTransparentPartsLeaveNoSeamOrHole) {
    Image picture(320, 320, red);
    for (int y = 96; y < 320; ++y) {
        for (int x = 0; x < 320; ++x) {
            // The top 96 rows are opaque. Below them, columns beyond 150 are transparent, and the
            // rest are half transparent down to row 199 and opaque from row 200.
            picture.at(x, y) = x > 150 ? Color{255, 0, 0, 0} : y < 200 ? Color{255, 0, 0, 128} : red;
        }
    }
    const Rect beneath{0, 200, 400, 160};
    const Rect above{100, 100, 160, 200};
    scene->add<Box>(beneath, blue);
    Sprite* sprite = addSprite(picture);
    sprite->setScale(1.13f);
    sprite->setPosition({200.7f, 300.3f});
    // In the background's colour, which needs no drawing where it covers nothing.
    scene->add<Box>(above, white);

    const auto expectedAt = [&](Vec2 point) {
        // Points in the sprite count from its lower left and image rows from the top, hence 320 -
        // y. The tests for y > 0 and x < 320 keep out the edges where an index would be 320, past
        // the image.
        const Vec2 inSprite = *sprite->fromWindow(point);
        const int alpha =
            sprite->containsWindowPoint(point) && inSprite.y > 0 && inSprite.x < 320
                ? picture.at(static_cast<int>(inSprite.x), static_cast<int>(320 - inSprite.y)).alpha
                : 0;
        const auto rest = static_cast<std::uint8_t>(255 - alpha);
        // Red blended over what lies beneath: an alpha of 128 gives (128, 0, 127) over blue and
        // (255, 127, 127) over white.
        return above.contains(point)     ? white
               : beneath.contains(point) ? Color{static_cast<std::uint8_t>(alpha), 0, rest}
                                         : Color{255, rest, rest};
    };
    const Image frame = driver.capture();
    const Transform toWindow = *driver.getEngine().getView().inverse();
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const Vec2 point = toWindow.apply(Vec2{static_cast<float>(x), static_cast<float>(y)});
            const Color expected = expectedAt(point);
            // A pixel counts only if four points diagonally around it expect the same colour. This
            // leaves out the edges, where rounding and blending matter, but still catches a seam
            // inside an even area.
            if (expected == expectedAt(point + Vec2{5, 5}) && expected == expectedAt(point - Vec2{5, 5}) &&
                expected == expectedAt(point + Vec2{5, -5}) && expected == expectedAt(point - Vec2{5, -5})) {
                ASSERT_THAT(frame.at(x, y), Resembles(expected)) << x << ", " << y;
            }
        }
    }
}

TEST_P(DrawingTest, ALargePictureIsWholeAtEveryFractionOfAPixel) {
    Image picture(400, 400, red);
    for (int i = 0; i < 400; ++i) {
        picture.at(i, i) = blue;
    }
    Sprite* sprite = addSprite(picture);
    sprite->setScale(1.1f);
    for (int step = 0; step < 20; ++step) {
        sprite->setPosition(Vec2{200, 300} + Vec2{0.1f, 0.1f} * static_cast<float>(step));
        const Image frame = driver.capture();
        const auto row = [&](int y) { return frame.pixels.begin() + y * frame.width; };
        // At 440 units a side the picture is wider than the window at every offset from 0 to 1.9,
        // and these rows lie within its height. It contains no white, so white here is background
        // showing through.
        ASSERT_EQ(std::count(row(45), row(255), white), 0) << step;
    }
}

// Rounding errors must not send the two sides of one edge to different pixels.
TEST_P(DrawingTest, NeighboursThatMeetInTheMiddleOfAPixelLeaveNoSeam) {
    Image stripes(40, 40, red);
    std::fill_n(stripes.pixels.begin() + 800, 40, blue);
    writePicture("stripes.png", stripes);
    for (float width = 401; width < 431; ++width) {
        driver.getEngine().setDesignWidth(width);
        scene = show<Scene>();
        scene->add<Box>(Rect::of(windowSize()), white);
        const Size cell{windowSize().width / 16, windowSize().height / 8};
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 16; ++column) {
                const Vec2 place = cell.at(static_cast<float>(column), static_cast<float>(row));
                // The width shifts the pattern: 401 leaves 2 when divided by 3, so the sprites are
                // the cells where row + column is 1, 4, 7 and so on.
                if ((row + column + static_cast<int>(width)) % 3 == 0) {
                    auto* sprite = scene->add<Sprite>("stripes.png");
                    sprite->stretchTo(cell);
                    // Sprites are placed by their centre and boxes by their corner, so a shared
                    // edge comes from two different sums, which may round differently.
                    sprite->setPosition(place + cell.centre());
                } else {
                    scene->add<Box>(Rect{place.x, place.y, cell.width, cell.height}, blue);
                }
            }
        }
        driver.step();
        ASSERT_EQ(std::ranges::count(driver.capture().pixels, white), 0) << width;
    }
}

TEST_P(DrawingTest, SheetFramesAnimateWithinTheirFullSize) {
    writePicture("sheet.png", quarters(64));
    const auto frame = [](const char* name, const char* pixels) {
        return fmt::format("<key>{}</key><dict><key>frame</key><string>{}</string><key>sourceSize</key>"
                           "<string>{{200,200}}</string><key>sourceRect</key><string>{{{{0,0}},{{99.5,100}}}}"
                           "</string></dict>",
                           name, pixels);
    };
    replaceFile(folder.path / "sheet.plist",
                "<plist><dict><key>frames</key><dict>" + frame("wave00.png", "{{0,0},{32,32}}") +
                    frame("wave01.png", "{{0,32},{32,32}}") + "</dict></dict></plist>");
    SpriteFrameCache::getInstance().addSheet("sheet.plist", "sheet.png");
    auto* sprite = scene->add<Sprite>("wave00.png");
    sprite->setPosition({200, 300});
    sprite->runAction(animate(SpriteFrameCache::getInstance().getSequence("wave", 2), 0.5f));
    // The full size of 200 by 200 spans (100, 200) to (300, 400), and the frame's pixels fill only
    // its upper left part. So (150, 250) stays empty, whichever frame shows.
    EXPECT_THAT(colorAt(150, 350), Resembles(red));
    EXPECT_THAT(colorAt(150, 250), Resembles(white));
    driver.wait(2);
    EXPECT_THAT(colorAt(150, 350), Resembles(blue));
}

TEST_P(DrawingTest, BarsStencilsAndShapesShowJustTheirPart) {
    auto* bar = scene->add<ProgressBar>(writePicture("bar.png", quarters(100)));
    bar->setPosition({50, 50});
    bar->setPercentage(40);
    EXPECT_THAT(colorAt(35, 75), Resembles(red));
    EXPECT_THAT(colorAt(45, 75), Resembles(white));

    Image stencil(100, 100, red);
    // These are the upper 50 rows. The picture shows where the stencil is clear, and it is
    // stretched to the stencil's size: (160, 340) is 40 from the centre, too far for 30 by 30
    // pixels.
    std::fill_n(stencil.pixels.begin(), 5000, clear);
    auto* clipped = scene->add<ClippedSprite>(writePicture("face.png", {30, 30, green}),
                                              writePicture("mask.png", stencil));
    clipped->setPosition({200, 300});
    EXPECT_FALSE(clipped->setEncodedPicture("broken.png", "<html>"));
    EXPECT_THAT(colorAt(160, 340), Resembles(green));
    EXPECT_THAT(colorAt(160, 260), Resembles(white));

    // Angles run counter-clockwise from the right, so only the lower right quarter is left out,
    // where (330, 470) lies.
    scene->add<Shape>()->addSector({300, 500}, 80, 0, 270, blue);
    EXPECT_THAT(colorAt(270, 470), Resembles(blue));
    EXPECT_THAT(colorAt(330, 470), Resembles(white));
}

TEST_P(DrawingTest, TextIsDrawnInsideItsBoxWithItsLinesAligned) {
    auto* label = scene->add<Label>("HHHHHH\nH", TextStyle{lettering.font, 60, blue, Alignment::Right});
    label->setPosition({200, 300});
    label->setMaxWidth(200);
    const Rect box = driver.getEngine().getView().apply(label->getBoundingBox());
    EXPECT_FLOAT_EQ(box.width, 100);
    const Image frame = driver.capture();
    int inked = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (const Vec2 pixel{static_cast<float>(x), static_cast<float>(y)}; frame.at(x, y).red < 128) {
                ++inked;
                // Rows count downward, so ink above the centre belongs to the first line. Ink
                // below it must be in the rightmost fifth of the box, where right alignment puts
                // the lone H.
                ASSERT_TRUE(box.contains(pixel) && (pixel.y < box.centre().y || pixel.x > box.at(0.8f, 0).x));
            }
        }
    }
    EXPECT_GT(inked, 400);
}

TEST_P(DrawingTest, ParticlesStayWhereTheyWereBornAndTheirSystemGoesWithTheLast) {
    replaceFile(
        folder.path / "dots.plist",
        "<plist><dict><key>maxParticles</key><integer>10</integer><key>particleLifespan</key><real>1</real>"
        "<key>startParticleSize</key><real>20</real><key>finishParticleSize</key><real>20</real></dict></"
        "plist>");
    Handle system = scene->add<ParticleSystem>("dots.plist", writePicture("dot.png", {8, 8, red}));
    system->setPosition({100, 100});
    driver.wait(0.3f);
    system->setPosition({300, 300});
    // No frame passes between the move and this call, so no particle is born at the new place.
    // Those at the old one are at most 0.6 seconds old when checked, and the last wait outlasts
    // their lifespan of 1.
    system->finish();
    driver.wait(0.3f);
    EXPECT_THAT(colorAt(100, 100), Resembles(red));
    EXPECT_THAT(colorAt(300, 300), Resembles(white));
    driver.wait(1);
    EXPECT_FALSE(system);
}

using ResourceTest = StageFixture;

TEST_F(ResourceTest, AFrameInWhichNothingChangedIsNotDrawn) {
    auto* label = scene->add<Label>("Score", lettering);
    label->setPosition({200, 300});
    EXPECT_TRUE(driver.getEngine().draw());
    driver.step();
    EXPECT_FALSE(driver.getEngine().draw());
    label->setText("Scone");
    EXPECT_TRUE(driver.getEngine().draw());
}

TEST_F(ResourceTest, ATextureIsSharedAndReleasedSomeScenesAfterItsLastUse) {
    scene->add<Sprite>(writePicture("picture.png", quarters(8)));
    // A weak reference does not prolong the texture's life. It must survive four changes of scene
    // and be gone after the fifth.
    const std::weak_ptr texture = TextureCache::getInstance().get("picture.png");
    for (int changes = 1; changes <= 5; ++changes) {
        show<Scene>();
        driver.step();
        EXPECT_EQ(texture.expired(), changes == 5);
    }
}

TEST_F(ResourceTest, BadAssetsAreLoggedAndDrawNothing) {
    const std::string png = *readFile(folder.path / writePicture("good.png", quarters(64)));
    replaceFile(folder.path / "cut.png", png.substr(0, 50));
    // Bytes 16 to 23 of a PNG are its width and height, highest byte first, so both become 65536.
    // The length of 8 is needed because the text contains zero bytes.
    replaceFile(folder.path / "huge.png", std::string(png).replace(16, 8, "\0\1\0\0\0\1\0\0", 8));
    for (const char* name : {"junk.png", "junk.ttf", "junk.plist", "junk.ogg"}) {
        replaceFile(folder.path / name, "junk");
    }
    for (const char* name : {"missing.png", "junk.png", "cut.png", "huge.png"}) {
        scene->add<Sprite>(name)->setPosition({200, 300});
    }
    scene->add<Label>("text", TextStyle{"junk.ttf", 40});
    scene->add<ParticleSystem>("junk.plist", "good.png");
    // 0xc3 needs a continuation byte after it, and 0xff occurs nowhere in UTF-8. Such text is
    // logged but is no error, so the exact list of errors below does not contain it.
    scene->add<Label>("a\xc3(\xff" + std::string(100'000, 'W'), lettering)->setPosition({200, 300});
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    makeAudio()->playMusic("junk.ogg");
    driver.step();
    driver.getEngine().draw();
    EXPECT_THAT(support::Driver::takeErrors(),
                UnorderedElementsAre(HasSubstr("missing.png"), HasSubstr("junk.png"), HasSubstr("cut.png"),
                                     HasSubstr("huge.png"), HasSubstr("junk.ttf"), HasSubstr("junk.plist"),
                                     HasSubstr("junk.ogg")));
    EXPECT_THAT(support::Driver::getLog(), HasSubstr("not UTF-8"));
}

} // namespace
} // namespace engine
