/*
 * Tests the interface engine from rectangles and touches to lists, layouts, text, languages and
 * drawing. Each test builds a small scene from YAML, drives it through the TestApp that the
 * fixture inherits from, and compares exact places, counts or pixels. Changes take effect at
 * different times: a rectangle follows its size at once, while layouts and scroll signals wait for
 * a step, so the calls to Step and Rebuild matter. InterfaceFlaws serves as a general fit check
 * and is itself tested on scenes with a known flaw.
 */
#include "engine/ui/interface.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/design_space.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/localization.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/touches.h"
#include "engine/ui/type/font.h"
#include "engine/ui/type/markup.h"
#include "engine/ui/ui_rect.h"
#include "support/interface_flaws.h"
#include "support/test_app.h"

namespace engine {
namespace {

using test::TestApp;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// An app whose pixels are design units.
struct InterfaceTest : testing::Test, TestApp {
  InterfaceTest() { host.screen = {kDesignSize}; }

  static Vec2 PlaceOf(std::string_view path) { return At(path).Position(); }

  // The count is shared by all buttons connected this way, and the tests compare it as a running
  // total.
  void CountClicks(std::string_view path) {
    At(path).Require<Button>().clicked.Connect({}, [this] { ++clicks; });
  }

  int clicks = 0;
};

TEST_F(InterfaceTest, RectanglesFollowTheScreenAndTheirNodesEvenWhileHidden) {
  LoadYaml(R"(
- name: C
  Canvas: {}
  children:
    - name: Corner
      active: false
      UiRect: {anchor: top-right, at: [-10, -20], size: [200, 100]}
      children: [{name: Inner, UiRect: {anchor: fill, margin: [20, 0, 0, 0]}}]
)");
  auto& corner = At("C/Corner").Require<UiRect>();
  // The design space is 562.5 by 1000 with its origin at the bottom left. The offset of -10, -20
  // from the top right corner therefore gives 552.5, 980.
  EXPECT_EQ(PlaceOf("C/Corner"), Vec2(552.5f, 980));
  corner.SetSize({300, 100});
  // The left margin of 20 comes off the new width of 300, without a step in between and although
  // the nodes are inactive.
  EXPECT_EQ(RectOf(At("C/Corner/Inner")).Size(), Vec2(280, 100));

  At("C/Corner").SetPosition({500, 900, 0});
  // Moving the node rewrites the offset from its anchor: 500 - 562.5 = -62.5 and 900 - 1000 =
  // -100.
  EXPECT_EQ(corner.AnchoredPosition(), Vec2(-62.5f, -100));
  host.screen = {{2000, 1000}};
  Step();
  // The offset is kept when the screen changes, so the corner moves along: 2000 - 62.5 = 1937.5.
  EXPECT_EQ(PlaceOf("C/Corner"), Vec2(1937.5f, 900));

  Node& copy = Instantiate(At("C/Corner"), &At("C"));
  EXPECT_EQ(copy.Position(), At("C/Corner").Position());
  // A new parent does not move the node in the world; its offset has to be worked out anew.
  copy.SetParent(&At("C/Corner/Inner"));
  EXPECT_EQ(copy.Position(), At("C/Corner").Position());
}

TEST_F(InterfaceTest, TheFrontmostBlockerGetsTheTouch) {
  LoadYaml(R"(
- name: Front
  Canvas: {order: 2}
  FadeGroup: {}
  children: [{name: Cover, Image: {}}]
- name: Back
  Canvas: {order: 1}
  children:
    - {name: Buy, Canvas: {order: 3}, UiRect: {size: 200}, Image: {}, Button: {}}
    - {name: Glow, Image: {blocksTouches: false}}
)");
  CountClicks("Back/Buy");
  // Buy's order of 3 does not count until ownOrder is set. Until then it shares the order 1 of its
  // parent canvas and lies behind Cover, so the tap cannot reach it.
  EXPECT_THROW(Tap("Back/Buy"), std::runtime_error);
  At("Back/Buy").Require<Canvas>().ownOrder = true;
  // Now 3 beats the front canvas's 2. Glow comes after Buy in its canvas but does not block
  // touches.
  Tap("Back/Buy");
  EXPECT_EQ(clicks, 1);

  Press({5, 5});
  // The touch began on the cover and counts as on the interface until it is released, even though
  // the cover has faded out meanwhile.
  At("Front").Require<FadeGroup>().alpha = 0;
  EXPECT_TRUE(IsPointerOverInterface());
  Release();
  EXPECT_FALSE(IsPointerOverInterface());

  // A press that is let go away from the button is no click, and neither is a tap on a disabled
  // button, so the count stays at 1.
  Press(DesignToScreen({0, 0}));
  MoveTo({5, 5});
  Release();
  At("Back/Buy").Require<Button>().SetInteractable(false);
  Tap("Back/Buy");
  EXPECT_EQ(clicks, 1);
  // Switching off the outer canvas also covers the button, although it has a canvas of its own.
  At("Back").Require<Canvas>().hitTest = false;
  EXPECT_FALSE(IsPointerOverInterface());
}

TEST_F(InterfaceTest, AButtonThatCallsNobodyIsReported) {
  LoadYaml("- {name: Buy, Button: {calls: OnBuy}}");
  // One step is enough: the missing receiver is reported without waiting for a tap.
  Step();
  EXPECT_THAT(host.TakeLog(LogLevel::Exception), ElementsAre(HasSubstr("OnBuy")));
}

TEST_F(InterfaceTest, DraggingAListCancelsThePressGlidesAndStopsAtTheEnd) {
  LoadYaml(R"(
- name: List
  Canvas: {}
  UiRect: {size: 400}
  ScrollView: {content: Rows}
  children:
    - {name: Rows, UiRect: {anchor: top-edge, size: [0, 1400]}, Image: {}, Button: {}}
)");
  CountClicks("List/Rows");
  auto& view = At("List").Require<ScrollView>();
  // The view is 400 high and ends at -200. The rows reach further down, but what is clipped away
  // must not catch touches.
  EXPECT_EQ(Slot<Interface>().NodeAt(DesignToScreen({0, -300})), nullptr);
  Press(DesignToScreen({0, 0}));
  for (const float y : {100, 200}) MoveTo(DesignToScreen({0, y}));
  // Content of 1400 in a view of 400 leaves 1000 to scroll. Position 1 is the top, so a drag of
  // 200 gives 1 - 200 / 1000 = 0.8.
  EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 0.8f);
  Release();
  // The list glides on after the release and must halt exactly at the end. The drag has also taken
  // the press away from the button.
  Wait(2s);
  EXPECT_EQ(view.NormalizedPosition().y, 0);
  EXPECT_EQ(clicks, 0);

  std::vector<float> heard;
  view.scrolled.Connect({}, [&heard](Vec2 position) { heard.push_back(position.y); });
  view.SetVerticalPosition(0.5f);
  // The signal is sent on a step and not from within the setter, and once per change: three steps
  // bring a single call.
  EXPECT_THAT(heard, IsEmpty());
  Step(3);
  EXPECT_THAT(heard, ElementsAre(0.5f));
}

TEST_F(InterfaceTest, LayoutsFollowTheirChildrenAndTheirTexts) {
  LoadYaml(R"(
- name: Grid
  Canvas: {}
  UiRect: {pivot: top-left}
  Layout: {flow: Grid, columns: 2, spacing: 10, padding: 5, fit: Both}
  children: [{name: A, UiRect: {size: 100}}, {name: B, UiRect: {size: 100}}, {name: C, UiRect: {size: 100}}]
- name: Price
  UiRect: {}
  Layout: {fit: Width}
  children: [{name: Icon, UiRect: {size: 50}}, {name: Amount, UiRect: {}, Text: {fit: Both}}]
)");
  Step();
  // C starts the second row: 5 + 50 = 55 across to its middle, and 5 + 100 + 10 + 50 = 165 down.
  EXPECT_EQ(PlaceOf("Grid/C"), Vec2(55, -165));
  At("Grid/A").SetActive(false);
  Step();
  // An inactive child takes no cell, so C moves up to second place and the grid shrinks to one
  // row, 5 + 100 + 10 + 100 + 5 = 220 wide.
  EXPECT_EQ(PlaceOf("Grid/C"), Vec2(165, -55));
  EXPECT_EQ(RectOf(At("Grid")).Size(), Vec2(220, 110));

  At("Price/Amount").Require<Text>().SetText("12345");
  // Rebuild applies the new text width at once, where the grid above waited for a step.
  At("Price").Require<Layout>().Rebuild();
  EXPECT_GT(RectOf(At("Price")).Size().x, 150);
  // The row is centred on zero, so the icon's left edge mirrors the right edge of the amount.
  EXPECT_NEAR(WorldRectOf(At("Price/Icon")).min.x, -WorldRectOf(At("Price/Amount")).max.x, 0.01f);
}

TEST_F(InterfaceTest, TextWrapsShrinksAndSurvivesBadInput) {
  LoadYaml("- {name: T, Canvas: {}, UiRect: {size: [210, 140]}, Text: {size: 50, sprites: [IconDollar]}}");
  auto& text = At("T").Require<Text>();
  // Gives the lines, whether the size drops below 50, and the pictures painted, spaces not
  // included. A slash may break a line between words but not between digits, so "1200/3400"
  // shrinks instead. A stray closing tag and a sprite number outside the list paint nothing, a
  // lone "<" is plain text, and the broken UTF-8 gives two signs.
  const struct {
    const char* text;
    int lines;
    bool shrinks;
    size_t patches;
  } cases[] = {
      {"Hello there", 2, false, 10},
      {"Harvesting", 1, true, 10},
      {"草を刈って売る", 2, false, 7},
      {"usr/games", 2, false, 9},
      {"1200/3400", 1, true, 9},
      {"<sprite=0><color=#00FF7F>/9</color>", 1, false, 3},
      {"</color><sprite=7>a<b", 1, false, 3},
      {"\xff\xe3\x81", 1, false, 2},
      {"", 0, false, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.text);
    text.SetText(each.text);
    std::vector<Patch> patches;
    text.Paint(patches);
    EXPECT_EQ(text.LineCount(), each.lines);
    EXPECT_EQ(text.ShownSize() < 50, each.shrinks);
    EXPECT_EQ(patches.size(), each.patches);
    EXPECT_FALSE(text.Overflows());
  }
  // A single word with no place to break can outgrow even the smallest size, and the fit check has
  // to report that.
  text.SetText("Rasenmäherführerschein");
  EXPECT_THAT(test::InterfaceFlaws(), ElementsAre(HasSubstr("overflows")));
}

// A word may not run into the picture beside it on its button, but the mark on a badge that sticks out over the
// button's corner is the badge's own.
TEST_F(InterfaceTest, TheFitCheckFindsAWordOnItsButtonsPictureButLetsABadgeBe) {
  LoadYaml(R"(
- name: C
  Canvas: {}
  children:
    - name: Buy
      UiRect: {size: [400, 130]}
      Image: {sprite: ButtonGreen}
      Button: {}
      children:
        - {name: Icon, UiRect: {anchor: left, at: [70, 0], size: 80}, Image: {sprite: IconDiamond, keepAspect: true}}
        - {name: Text, UiRect: {anchor: fill, size: 0, margin: [100, 0, 30, 0]}, Text: {text: Buy, size: 44, align: left}}
        - {name: Mark, prefab: Badge, UiRect: {at: [6, 6]}}
)");
  // The icon's box reaches from 30 to 110 and the text begins at 100, so they meet. ElementsAre
  // allows no second flaw, which is how the badge is shown to be left alone.
  EXPECT_THAT(test::InterfaceFlaws(), ElementsAre(AllOf(HasSubstr("C/Buy/Text"), HasSubstr("of C/Buy/Icon"))));
}

// Filled greedily, the first line would take all but "earned:"; the two lines are evened out instead.
TEST_F(InterfaceTest, AWrappedTextLeavesNoWordAloneOnItsLastLine) {
  LoadYaml("- {name: T, Canvas: {}, UiRect: {size: [700, 200]}, Text: {size: 40, wraps: true}}");
  auto& text = At("T").Require<Text>();
  text.SetText("While you were away, your crew earned:");
  ASSERT_EQ(text.LineCount(), 2);
  const std::vector<Text::Place> places = text.Places();
  const float lastLine = places.back().area.Center().y;
  // Characters whose middles lie within one unit of the last one's height share its line. There
  // must be more of them than the 7 in "earned:".
  const auto onLastLine = std::ranges::count_if(
      places, [lastLine](const Text::Place& place) { return std::abs(place.area.Center().y - lastLine) < 1; });
  EXPECT_GT(onLastLine, static_cast<long>(std::string_view("earned:").size()));
  EXPECT_FALSE(text.Overflows());
}

// Evened out, each of these would end its first line on the 3 and start the next with its unit.
TEST_F(InterfaceTest, AWrappedTextKeepsANumberWithTheWordAfterIt) {
  LoadYaml("- {name: T, Canvas: {}, UiRect: {size: [560, 200]}, Text: {size: 40, wraps: true}}");
  auto& text = At("T").Require<Text>();
  for (const char* line : {"Станки и лодка 3 минуты работают вдвое", "運び手と船の速さ3分間だけ倍にする"}) {
    SCOPED_TRACE(line);
    text.SetText(line);
    ASSERT_EQ(text.LineCount(), 2);
    const std::vector<Text::Place> places = text.Places();
    // Both assertions come before the iterators are read, since a missing 3, or a 3 at the very
    // end, would leave nothing to compare.
    const auto three = std::ranges::find(places, U'3', &Text::Place::character);
    ASSERT_NE(three, places.end());
    ASSERT_NE(three + 1, places.end());
    EXPECT_NEAR(three->area.Center().y, (three + 1)->area.Center().y, 1);
  }
}

TEST_F(InterfaceTest, TextsFollowTheLanguageAndFallBackOnEnglish) {
  WriteAsset("English.lang.yaml", "{Hello: Hello, Bye: Bye}");
  WriteAsset("German.lang.yaml", "{Hello: Hallo}");
  LoadYaml("- {name: T, Text: {}, Localize: {term: Hello}}");
  Slot<Localization>().SetLanguage("German");
  EXPECT_EQ(TextAt("T"), "Hallo");
  // German has no such term here, so the English text steps in.
  EXPECT_EQ(Translate("Bye"), "Bye");
  // The language changes while the node is inactive, so the text has to catch up when it is
  // switched on again.
  At("T").SetActive(false);
  Slot<Localization>().SetLanguage("English");
  At("T").SetActive(true);
  EXPECT_EQ(TextAt("T"), "Hello");
}

TEST_F(InterfaceTest, EveryCharacterOfEveryLanguageHasAGlyphOfOneDesign) {
  auto& assets = Slot<Assets>();
  for (const std::string& fontName : assets.InFolder<Font>()) {
    const Asset<Font> font = assets.Get<Font>(fontName);
    for (const std::string& language : assets.InFolder<Language>()) {
      // A Chinese or Japanese text that took some of its characters from one typeface and some from another would
      // look patched together.
      std::set<const Typeface*> ideographFaces;
      for (const auto& [term, text] : assets.Get<Language>(language)->texts) {
        for (const Letter& letter : ParseMarkup(text)) {
          if (letter.character == U'\n') continue;
          const Glyph& glyph = font->GlyphOf(letter.character, language);
          // Index 0 is by convention the glyph that a font shows for characters it lacks.
          EXPECT_NE(glyph.index, 0u) << fontName << ' ' << language << ' ' << term;
          if (letter.character >= U'\u4e00' && letter.character <= U'\u9fff')
            ideographFaces.insert(glyph.typeface.get());
        }
      }
      // The set gathers the typefaces over all terms of one language in one font. Languages
      // without such characters leave it empty, so zero is allowed as well.
      EXPECT_LE(ideographFaces.size(), 1u) << fontName << ' ' << language;
    }
  }
}

TEST_F(InterfaceTest, DrawsFillsFadesAndClips) {
  host.screen = {{90, 160}};
  LoadYaml(R"(
- name: C
  Canvas: {}
  children:
    - {name: Bar, Image: {color: ff0000, fillAmount: 0.5}}
    - name: Window
      UiRect: {anchor: [0, 0, 1, 0.5], clips: true}
      FadeGroup: {alpha: 0.2}
      children: [{name: Large, UiRect: {size: 5000}, Image: {color: 0000ff}}]
)");
  const Bitmap picture = Picture();
  // Row 120 lies above the window, which clips its huge blue child to the lower half. The bar is
  // filled to half of the 90 columns, so column 20 is red and column 70 is empty.
  EXPECT_EQ(picture.RowFromBottom(120)[20], (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(picture.RowFromBottom(120)[70], (Pixel{0, 0, 0, 255}));
  // Blue at an alpha of 0.2 over red gives 255 * 0.8 = 204 red and 255 * 0.2 = 51 blue.
  EXPECT_EQ(picture.RowFromBottom(40)[20], (Pixel{204, 0, 51, 255}));
}

TEST_F(InterfaceTest, TheKitFitsWindowsOfAnyShape) {
  Instantiate(*Slot<Assets>().Get<Prefab>("GalleryInterface"));
  for (const Vec2& size : {Vec2(540, 960), Vec2(540, 1200), Vec2(1280, 720)}) {
    host.screen = {size};
    Step();
    EXPECT_THAT(test::InterfaceFlaws(), IsEmpty());
    Tap("GalleryInterface/Panel/CloseBtn");
    EXPECT_FALSE(At("GalleryInterface/Panel").IsActive());
    // Opens the panel again, because the next window size is checked and tapped with the panel
    // showing.
    Tap("GalleryInterface/Toggle");
  }
}

}  // namespace
}  // namespace engine
