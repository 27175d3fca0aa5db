// The view widget: size, paint through QtDC, caret, keys, scroll bar and mouse.

#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <iterator>

#include "platform/keys.h"
#include "platform/qt/qt_view_widget.h"
#include "tests/qt/qt_test_program.h"

namespace {

class QtViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_pChild = m_program.OpenChild("view.bin");
        ASSERT_NE(m_pChild, nullptr);
        View().m_strRowText = kRowText;
        std::copy(std::begin(kRowColors), std::end(kRowColors), std::begin(View().m_rowColors));
        View().m_bCanPaste = true;
        m_program.m_log.clear();
    }

    TestView& View() { return m_pChild->m_wndView; }
    QtViewWidget& Widget() { return QtTestProgram::ViewWidgetOf(*m_pChild); }
    /// The viewport as it shows now, after every pending paint.
    QImage Grab() { return Widget().viewport()->grab().toImage(); }

    QtTestProgram m_program;
    TestChildFrame* m_pChild = nullptr;
};

QColor ToQColor(COLORREF color) {
    return {GetRValue(color), GetGValue(color), GetBValue(color)};
}

bool HasDarkPixel(const QImage& image, const QRect& rc) {
    for (int y = rc.top(); y <= rc.bottom(); ++y) {
        for (int x = rc.left(); x <= rc.right(); ++x) {
            if (image.pixelColor(x, y).lightness() < 80)
                return true;
        }
    }
    return false;
}

TEST_F(QtViewTest, ViewIsSizedToTheViewportAndPaintsRowsThroughTheDc) {
    const QSize sizeViewport = Widget().viewport()->size();
    ASSERT_FALSE(View().m_sizes.empty());
    EXPECT_EQ(View().m_sizes.back(), (CSize{sizeViewport.width(), sizeViewport.height()}));
    EXPECT_EQ(View().GetClientRect().Width(), sizeViewport.width());

    const ViewFont font = g_pBackend->CreateViewFont();
    const QImage image = Grab();
    for (int nRow = 0; nRow < 2; ++nRow) {
        // "Row WWWW": the blank cell after "Row" is all background, the W cells hold ink.
        const int yTop = nRow * font.cyChar;
        const QRect rcBlank(5 + 3 * font.cxChar, yTop, font.cxChar, font.cyChar);
        const QRect rcInk(5 + 4 * font.cxChar, yTop, 4 * font.cxChar, font.cyChar);
        EXPECT_EQ(image.pixelColor(rcBlank.center()), ToQColor(kRowColors[nRow % 2])) << nRow;
        EXPECT_TRUE(HasDarkPixel(image, rcInk)) << nRow;
        // The background covers exactly the cells of the run: white follows it.
        const int xAfter = 5 + static_cast<int>(std::size(kRowText) - 1) * font.cxChar;
        EXPECT_EQ(image.pixelColor(xAfter + 1, yTop + 1), QColor(Qt::white)) << nRow;
    }
}

TEST_F(QtViewTest, CaretIsDrawnInvertedWhereTheLayerPutsIt) {
    const ViewFont font = g_pBackend->CreateViewFont();
    const int xCaret = 5 + 20 * font.cxChar;  // beyond the row text: white before inversion
    ASSERT_TRUE(View().CreateSolidCaret(font.cxChar, font.cyChar));
    CWnd::SetCaretPos({xCaret, 0});
    ASSERT_TRUE(View().ShowCaret());

    QImage image = Grab();
    EXPECT_EQ(image.pixelColor(xCaret + 1, 1), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(xCaret + font.cxChar + 1, 1), QColor(Qt::white));

    View().HideCaret();
    image = Grab();
    EXPECT_EQ(image.pixelColor(xCaret + 1, 1), QColor(Qt::white));
}

struct KeyCase {
    const char* szName;
    Qt::Key nQtKey;
    Qt::KeyboardModifiers mods;
    const char16_t* pszText;  // what Qt on X11 attaches to the key
    const char* szRan;        // the command the accelerator table makes of it, or null
    UINT nVirtKey;            // 0: a key the layer has no code for
    std::vector<UINT> chars;  // what OnChar gets when the key is not an accelerator
};

/// The keys the view got, without the modifier keys pressed on the way.
std::vector<UINT> KeysWithoutModifiers(const std::vector<UINT>& keys) {
    std::vector<UINT> result;
    std::copy_if(keys.begin(), keys.end(), std::back_inserter(result), [](UINT nKey) {
        return nKey != VK_SHIFT && nKey != VK_CONTROL && nKey != VK_MENU;
    });
    return result;
}

class QtKeyTest : public QtViewTest, public ::testing::WithParamInterface<KeyCase> {};

// A key the table names becomes its command and nothing else; any other key reaches the view
// as its virtual key, then as the characters it typed.
TEST_P(QtKeyTest, KeyGoesToTheTableOrToTheView) {
    const KeyCase& key = GetParam();
    QTest::sendKeyEvent(QTest::Click, &Widget(), key.nQtKey, QString::fromUtf16(key.pszText),
                        key.mods);

    if (key.szRan != nullptr) {
        EXPECT_EQ(m_program.m_log, EventLog{key.szRan});
        EXPECT_TRUE(KeysWithoutModifiers(View().m_keys).empty());
        EXPECT_TRUE(View().m_chars.empty());
    } else {
        EXPECT_TRUE(m_program.m_log.empty());
        const std::vector<UINT> expected =
            key.nVirtKey != 0 ? std::vector<UINT>{key.nVirtKey} : std::vector<UINT>{};
        EXPECT_EQ(KeysWithoutModifiers(View().m_keys), expected);
        EXPECT_EQ(View().m_chars, key.chars);
    }
}

const KeyCase kKeyCases[] = {
    {"Right", Qt::Key_Right, Qt::NoModifier, u"", nullptr, VK_RIGHT, {}},
    {"PageDown", Qt::Key_PageDown, Qt::NoModifier, u"", nullptr, VK_NEXT, {}},
    {"Letter", Qt::Key_A, Qt::NoModifier, u"a", nullptr, 'A', {'a'}},
    {"ShiftedLetter", Qt::Key_A, Qt::ShiftModifier, u"A", nullptr, 'A', {'A'}},
    {"Digit", Qt::Key_7, Qt::NoModifier, u"7", nullptr, '7', {'7'}},
    {"KeyWithoutCode", Qt::Key_Eacute, Qt::NoModifier, u"\u00e9", nullptr, 0, {0xE9}},
    {"ControlLetterTypesNothing", Qt::Key_E, Qt::ControlModifier, u"\u0005", nullptr, 'E', {}},
    {"ControlWIsNotTheCloseShortcut", Qt::Key_W, Qt::ControlModifier, u"\u0017", nullptr, 'W', {}},
    {"Tab", Qt::Key_Tab, Qt::NoModifier, u"\t", nullptr, VK_TAB, {'\t'}},
    {"BacktabIsShiftTab", Qt::Key_Backtab, Qt::ShiftModifier, u"", nullptr, VK_TAB, {}},
    {"Return", Qt::Key_Return, Qt::NoModifier, u"\r", nullptr, VK_RETURN, {'\r'}},
    {"DeleteTypesNothing", Qt::Key_Delete, Qt::NoModifier, u"\u007f", nullptr, VK_DELETE, {}},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier, u"\b", nullptr, VK_BACK, {'\b'}},
    {"F1", Qt::Key_F1, Qt::NoModifier, u"", nullptr, VK_F1, {}},
    {"F3Accelerator", Qt::Key_F3, Qt::NoModifier, u"", "view:findnext", VK_F3, {}},
    {"ControlZAccelerator", Qt::Key_Z, Qt::ControlModifier, u"\u001a", "view:undo", 'Z', {}},
    {"ControlShiftZAccelerator",
     Qt::Key_Z,
     Qt::ControlModifier | Qt::ShiftModifier,
     u"\u001a",
     "view:redo",
     'Z',
     {}},
    {"AltBackspaceAccelerator",
     Qt::Key_Backspace,
     Qt::AltModifier,
     u"\b",
     "view:undo",
     VK_BACK,
     {}},
    {"ShiftInsertAccelerator", Qt::Key_Insert, Qt::ShiftModifier, u"", "view:paste", VK_INSERT, {}},
};

INSTANTIATE_TEST_SUITE_P(Keys, QtKeyTest, ::testing::ValuesIn(kKeyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& row) {
                             return std::string(row.param.szName);
                         });

// Showing the layer's scroll state and the thumb drag are part of the contract suite; the
// clicks on the bar's other parts are reported without moving the thumb.
TEST_F(QtViewTest, ScrollBarClicksAreReportedAndLeaveTheThumbToTheView) {
    View().SetScrollRange(SB_VERT, 0, 500, true);
    View().SetScrollPos(SB_VERT, 300, true);
    QScrollBar& bar = *Widget().verticalScrollBar();

    // A click on the arrow: the test view does not move, so neither does the thumb.
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(View().m_scrolls, (std::vector<ScrollEvent>{{SB_LINEDOWN, 0}}));
    EXPECT_EQ(bar.value(), 300);
    EXPECT_EQ(bar.sliderPosition(), 300);

    View().m_scrolls.clear();
    bar.triggerAction(QAbstractSlider::SliderPageStepSub);
    bar.triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(View().m_scrolls, (std::vector<ScrollEvent>{{SB_PAGEUP, 0}, {SB_BOTTOM, 0}}));
    EXPECT_EQ(bar.value(), 300);
}

TEST_F(QtViewTest, MouseAndWheelArriveInClientCoordinates) {
    QWidget* pViewport = Widget().viewport();
    QTest::mousePress(pViewport, Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    QTest::mouseRelease(pViewport, Qt::LeftButton, Qt::NoModifier, QPoint(42, 25));
    EXPECT_EQ(View().m_downs, (std::vector<CPoint>{{30, 20}}));
    EXPECT_EQ(View().m_ups, (std::vector<CPoint>{{42, 25}}));

    // Two notches away from the user, sent as four half notches of a fine wheel.
    for (int i = 0; i < 4; ++i) {
        QWheelEvent wheel(QPointF(10, 10), pViewport->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, 60), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(pViewport, &wheel);
    }
    EXPECT_EQ(View().m_wheel, (std::vector<int>{1, 1}));
}

}  // namespace
