// The window state kept once in the layer: the invalid area and its erase flag, sizes, the
// scroll bar, the one caret and the capture.

#include <gtest/gtest.h>

#include "platform/afx_ids.h"
#include "platform/headless/headless_peers.h"
#include "test_program.h"

namespace {

/// A child frame with a 200 x 100 view, fully painted, so each test starts with nothing
/// waiting to be painted.
class WindowTest : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        m_pChild = OpenChild("A");
        ASSERT_NE(m_pChild, nullptr);
        m_pView = &m_pChild->m_wndView;
        // Checks the 200 x 100 view has been painted, so invalid areas seen later come only from
        // the test itself.
        ASSERT_TRUE(m_pView->GetInvalidRect().IsRectEmpty());
    }
    // The view's headless surface counts erases and paints and records the rectangles painted
    // white.
    HeadlessSurface& Surface() { return m_backend.GetSurface(*m_pView); }

    TestChildFrame* m_pChild = nullptr;
    TestView* m_pView = nullptr;
};

TEST_F(WindowTest, InvalidAreaIsTheClippedUnionAndPaintClearsIt) {
    const CRect a{10, 10, 20, 20};
    const CRect b{50, 5, 60, 15};
    // The union of a and b takes the smallest left and top and the largest right and bottom: {10,
    // 5, 60, 20}.
    m_pView->InvalidateRect(&a, true);
    m_pView->InvalidateRect(&b, false);  // does not take back the erase asked for before
    EXPECT_EQ(m_pView->GetInvalidRect(), (CRect{10, 5, 60, 20}));
    EXPECT_TRUE(m_pView->IsErasePending());

    const CRect beyond{190, 90, 300, 300};
    // Clipped to the 200 x 100 client, beyond becomes {190, 90, 200, 100}, which widens the union
    // to {10, 5, 200, 100}.
    m_pView->InvalidateRect(&beyond, false);
    EXPECT_EQ(m_pView->GetInvalidRect(), (CRect{10, 5, 200, 100}));
    EXPECT_TRUE(m_pView->IsErasePending());

    const int nErases = Surface().m_nErases;
    // A pending erase gives exactly one erase for the whole paint, and the paint clears both the
    // area and the flag.
    m_backend.PaintAll();
    EXPECT_EQ(m_pView->m_paintClips.back(), (CRect{10, 5, 200, 100}));
    EXPECT_EQ(Surface().m_nErases, nErases + 1);
    EXPECT_TRUE(m_pView->GetInvalidRect().IsRectEmpty());
    EXPECT_FALSE(m_pView->IsErasePending());
}

TEST_F(WindowTest, AreaOutsideTheClientChangesNothing) {
    const CRect outside{300, 300, 400, 400};
    // Clipping to the client leaves nothing, so the erase flag is not set and PaintAll finds no
    // window to paint.
    m_pView->InvalidateRect(&outside, true);
    EXPECT_TRUE(m_pView->GetInvalidRect().IsRectEmpty());
    EXPECT_FALSE(m_pView->IsErasePending());

    const int nPaints = Surface().m_nPaints;
    m_backend.PaintAll();
    EXPECT_EQ(Surface().m_nPaints, nPaints);
}

TEST_F(WindowTest, PaintErasesOnlyWhenAskedOrExposed) {
    HeadlessSurface& surface = Surface();
    const int nErases = surface.m_nErases;

    // Invalidating without erase must not erase.
    m_pView->Invalidate(false);
    m_backend.PaintAll();
    EXPECT_EQ(surface.m_nErases, nErases);

    // Nothing invalidated: the system uncovered the area, so it is erased before painting.
    surface.m_whiteRects.clear();
    // Only the 10 x 10 corner is exposed, yet the white rectangle is the whole client, while the
    // paint clip stays the exposed corner.
    m_backend.PaintWindow(*m_pView, {0, 0, 10, 10});
    EXPECT_EQ(surface.m_nErases, nErases + 1);
    EXPECT_EQ(surface.m_whiteRects, std::vector<CRect>{m_pView->GetClientRect()});
    EXPECT_EQ(m_pView->m_paintClips.back(), (CRect{0, 0, 10, 10}));
}

TEST_F(WindowTest, AreaInvalidatedWhilePaintingWaitsForTheNextPaint) {
    m_pView->m_bInvalidateInPaint = true;
    // OnPaint calls Invalidate(false), so the whole client is invalid again after the paint, but
    // without the erase that the first request asked for.
    m_pView->Invalidate(true);
    m_backend.PaintAll();
    EXPECT_EQ(m_pView->GetInvalidRect(), m_pView->GetClientRect());
    EXPECT_FALSE(m_pView->IsErasePending());
}

struct ResizeCase {
    const char* szName;
    int cx;
    int cy;
    CRect rcInvalid;  // from 200 x 100
};

// Growing uncovers only the new strip; for example, a width going from 200 to 260 uncovers x 200
// to 260 over the full 100 height. Shrinking uncovers nothing, so it leaves an empty area and no
// erase.
const ResizeCase kResizeCases[] = {
    {"Wider", 260, 100, {200, 0, 260, 100}},
    {"Taller", 200, 140, {0, 100, 200, 140}},
    {"Narrower", 150, 100, {}},
    {"Shorter", 200, 60, {}},
};

class ResizeTest : public WindowTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(ResizeTest, OnlyTheUncoveredStripIsRepaintedWithErase) {
    const ResizeCase& c = GetParam();
    m_backend.ResizeView(*m_pView, c.cx, c.cy);
    EXPECT_EQ(m_pView->GetInvalidRect(), c.rcInvalid);
    // An erase is pending exactly when a strip was uncovered.
    EXPECT_EQ(m_pView->IsErasePending(), !c.rcInvalid.IsRectEmpty());
    EXPECT_EQ(m_pView->GetClientRect(), (CRect{0, 0, c.cx, c.cy}));
    EXPECT_EQ(m_pView->m_sizes.back(), (CSize{c.cx, c.cy}));
}

INSTANTIATE_TEST_SUITE_P(Platform, ResizeTest, ::testing::ValuesIn(kResizeCases), CaseName());

TEST_F(WindowTest, ShrinkingDropsTheInvalidAreaOutsideTheClient) {
    const CRect right{150, 0, 200, 100};
    // After shrinking to 120 wide, the area {150, 0, 200, 100} lies wholly outside the client and
    // is dropped.
    m_pView->InvalidateRect(&right, true);
    m_backend.ResizeView(*m_pView, 120, 100);
    EXPECT_TRUE(m_pView->GetInvalidRect().IsRectEmpty());
}

TEST_F(WindowTest, ScrollPositionStaysInsideTheRange) {
    struct Step {
        int nMin, nMax;  // range set first
        int nPos;        // then this position
        int nPrevious, nResult;
    };
    // Each range change also moves the thumb that the previous step left outside it.
    const Step steps[] = {
        {0, 10, 4, 0, 4}, {0, 10, 20, 4, 10}, {0, 10, -5, 10, 0},
        {5, 8, 7, 5, 7},  {0, 3, 3, 3, 3},    {2, 2, 0, 2, 2},
    };
    auto* pPeer = dynamic_cast<HeadlessWindowPeer*>(m_pView->GetPeer());
    ASSERT_NE(pPeer, nullptr);
    // Example: the second step sets 20 in range 0 to 10, which returns the previous 4 and clamps
    // to 10. In the fourth step, the range 5 to 8 first moves the thumb from 0 to 5, so
    // SetScrollPos returns 5. In the sixth step, the range 2 to 2 pulls the thumb from 3 to 2, and
    // 0 is then clamped up to 2.
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message()
                     << "range " << s.nMin << "-" << s.nMax << ", pos " << s.nPos);
        const int nTold = pPeer->m_nScrollBarChanges;
        m_pView->SetScrollRange(SB_VERT, s.nMin, s.nMax, true);
        int nMin = 0;
        int nMax = 0;
        m_pView->GetScrollRange(SB_VERT, &nMin, &nMax);
        EXPECT_EQ(nMin, s.nMin);
        EXPECT_EQ(nMax, s.nMax);
        EXPECT_EQ(m_pView->SetScrollPos(SB_VERT, s.nPos, true), s.nPrevious);
        EXPECT_EQ(m_pView->GetScrollPos(SB_VERT), s.nResult);
        // The peer must be told of a change at least once in every step.
        EXPECT_GT(pPeer->m_nScrollBarChanges, nTold);
    }
}

TEST_F(WindowTest, CaretStartsHiddenAndCountsShowAndHide) {
    // Creating the caret makes the view its owner with the given size, and the caret starts
    // hidden.
    ASSERT_TRUE(m_pView->CreateSolidCaret(2, 16));
    const CaretState& caret = GetCaretState();
    EXPECT_EQ(caret.pOwner, m_pView);
    EXPECT_EQ(caret.size, (CSize{2, 16}));
    EXPECT_FALSE(caret.IsVisible());

    EXPECT_TRUE(CWnd::SetCaretPos({45, 32}));
    EXPECT_EQ(caret.pos, (CPoint{45, 32}));
    EXPECT_TRUE(m_pView->ShowCaret());
    EXPECT_TRUE(caret.IsVisible());
    EXPECT_TRUE(m_pView->ShowCaret());  // showing a visible caret is not saved up
    EXPECT_TRUE(m_pView->HideCaret());
    EXPECT_FALSE(caret.IsVisible());
    EXPECT_TRUE(m_pView->HideCaret());
    EXPECT_TRUE(m_pView->ShowCaret());
    EXPECT_FALSE(caret.IsVisible()) << "two hides need two shows";
    EXPECT_TRUE(m_pView->ShowCaret());
    EXPECT_TRUE(caret.IsVisible());
}

TEST_F(WindowTest, CaretBelongsToTheWindowThatCreatedItLast) {
    TestChildFrame* pOther = OpenChild("B");
    ASSERT_NE(pOther, nullptr);
    TestView& other = pOther->m_wndView;
    auto* pFirstPeer = dynamic_cast<HeadlessWindowPeer*>(m_pView->GetPeer());
    ASSERT_NE(pFirstPeer, nullptr);

    // Only one caret exists: creating it on the second view takes it from the first view. The
    // first view's show and hide then fail, and the new caret starts hidden.
    ASSERT_TRUE(m_pView->CreateSolidCaret(2, 16));
    ASSERT_TRUE(m_pView->ShowCaret());
    const int nFirstTold = pFirstPeer->m_nCaretChanges;
    ASSERT_TRUE(other.CreateSolidCaret(2, 16));
    EXPECT_GT(pFirstPeer->m_nCaretChanges, nFirstTold) << "the old owner must stop drawing it";

    EXPECT_FALSE(m_pView->ShowCaret());
    EXPECT_FALSE(m_pView->HideCaret());
    EXPECT_EQ(GetCaretState().pOwner, &other);
    EXPECT_FALSE(GetCaretState().IsVisible());

    // Destroying the owner leaves no caret, so SetCaretPos fails, and a destroyed window cannot
    // create a new one.
    other.DestroyWindow();
    EXPECT_EQ(GetCaretState().pOwner, nullptr);
    EXPECT_FALSE(CWnd::SetCaretPos({0, 0}));
    EXPECT_FALSE(other.CreateSolidCaret(2, 16)) << "a window without a peer has no caret";
}

TEST_F(WindowTest, DestroyingTheViewRunsOnDestroyOnceAndLetsGoOfCaptureAndFocus) {
    m_pView->SetCapture();
    EXPECT_EQ(CWnd::GetCapture(), m_pView);
    ASSERT_TRUE(m_pView->HasFocus());

    // The second DestroyWindow must do nothing, so OnDestroy is counted once. The view had the
    // focus since OpenChild.
    m_pView->DestroyWindow();
    m_pView->DestroyWindow();
    EXPECT_EQ(m_pView->m_nDestroys, 1);
    EXPECT_FALSE(m_pView->IsWindowCreated());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_EQ(m_backend.GetFocusWindow(), nullptr);
    EXPECT_FALSE(m_pView->HasFocus());
}

TEST_F(WindowTest, CaptureMovesBetweenWindowsAndTellsTheirPeers) {
    TestChildFrame* pOther = OpenChild("B");
    ASSERT_NE(pOther, nullptr);
    auto* pFirstPeer = dynamic_cast<HeadlessWindowPeer*>(m_pView->GetPeer());
    auto* pOtherPeer = dynamic_cast<HeadlessWindowPeer*>(pOther->m_wndView.GetPeer());
    ASSERT_TRUE(pFirstPeer != nullptr && pOtherPeer != nullptr);

    // Only one window holds the capture: setting it on the second view clears it on the first
    // view's peer, and ReleaseCapture clears it everywhere.
    m_pView->SetCapture();
    pOther->m_wndView.SetCapture();
    EXPECT_FALSE(pFirstPeer->IsCaptured());
    EXPECT_TRUE(pOtherPeer->IsCaptured());
    CWnd::ReleaseCapture();
    EXPECT_FALSE(pOtherPeer->IsCaptured());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

}  // namespace
