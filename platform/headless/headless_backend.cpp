/*
 * A screenless backend that keeps its windows, their painted surfaces and the program's settings
 * in memory. A window is registered in m_windows, with a blank surface, when its peer is created,
 * and ForgetWindow drops it again. Posted work waits in a queue that Run or RunPending drains, and
 * idle paints render each window's invalid area through a HeadlessDC into its surface. Message
 * boxes and open-file requests take their answers from queues the test fills in advance. Key,
 * mouse, timer and command injections reach the windows as a desktop would deliver them, and every
 * loop over windows or timers checks each one again before calling it, because handlers may
 * destroy windows midway.
 */
#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <string>

#include "platform/afx_ids.h"
#include "platform/cmd_target.h"
#include "platform/dialog.h"
#include "platform/headless/headless_dc.h"
#include "platform/headless/headless_peers.h"
#include "platform/key_dispatch.h"
#include "platform/keys.h"

namespace {

/// How many cells of size nCell, starting at nOrigin, lie at least partly inside [0, nExtent).
int CellsCovering(int nExtent, int nOrigin, int nCell) {
    const int nSpan = nExtent - nOrigin;
    // Ceiling division of the part of the extent past the origin, so a partly covered last cell
    // still counts: CellsCovering(101, 4, 8) gives (97 + 7) / 8 = 13, and CellsCovering(40, 0, 16)
    // gives 55 / 16 = 3 rows. An extent at or before the origin gives 0.
    return nSpan > 0 ? (nSpan + nCell - 1) / nCell : 0;
}

}  // namespace

HeadlessBackend::HeadlessBackend() = default;
HeadlessBackend::~HeadlessBackend() = default;

// A later call replaces the recorded frame and peer, so GetMainFrame names the latest one. The
// caller owns the peer; the backend keeps only a raw pointer, which ForgetMainFrame clears.
std::unique_ptr<IMainFramePeer> HeadlessBackend::CreateMainFramePeer(CMDIFrameWnd& frame) {
    auto pPeer = std::make_unique<HeadlessMainFramePeer>(*this);
    m_pMainFrame = &frame;
    m_pMainPeer = pPeer.get();
    return pPeer;
}

std::unique_ptr<IWindowPeer> HeadlessBackend::CreateWindowPeer(CWnd& wnd,
                                                               CMDIChildWnd& /*parent*/) {
    // The surface starts empty, with 0 columns and 0 rows, until ResizeView sizes it. Registering
    // the same window twice adds a second list entry and resets its surface.
    m_windows.push_back(&wnd);
    m_surfaces[&wnd] = HeadlessSurface{};
    return std::make_unique<HeadlessWindowPeer>(*this, wnd);
}

ViewFont HeadlessBackend::CreateViewFont() {
    // The cell metrics are the same constants the DC and ResizeView use, so text the program
    // measures lines up with the grid.
    return ViewFont{"Monospace", 10, kCharWidth, kCharHeight};
}

int HeadlessBackend::MessageBox(const MessageBoxRequest& request) {
    // The request is recorded before the observer runs, and the modal depth is raised around the
    // observer, so IsModalActive is true while a test inspects the program behind the box.
    m_shownBoxes.push_back(request);
    ++m_nModalDepth;
    if (m_boxObserver)
        m_boxObserver(request);
    int nAnswer = DismissedAnswer(request.nType);
    // Queued answers are used first in, first out, one per box; with none queued, the box gets
    // DismissedAnswer for its type.
    if (!m_answers.empty()) {
        nAnswer = m_answers.front();
        m_answers.pop_front();
    }
    --m_nModalDepth;
    return nAnswer;
}

std::optional<std::string> HeadlessBackend::GetOpenFileName(
    const std::string& /*strFilterName*/, const std::string& /*strFilterPattern*/) {
    // An empty queue and a queued nullopt both read as a cancelled dialog.
    if (m_openNames.empty())
        return std::nullopt;
    std::optional<std::string> path = m_openNames.front();
    m_openNames.pop_front();
    return path;
}

void HeadlessBackend::SetSettingsPath(const std::string& strOrganisation,
                                      const std::string& strApplication) {
    // Keys are prefix + section + "/" + key. For example, ("Org", "App") with section "View" and
    // key "Zoom" gives "Org/App/View/Zoom". Before this call the prefix is empty, so keys are just
    // "Section/key".
    m_strSettingsPrefix = strOrganisation + "/" + strApplication + "/";
}

int HeadlessBackend::GetProfileInt(const std::string& strSection, const std::string& strKey,
                                   int nDefault) {
    auto it = m_settings.find(m_strSettingsPrefix + strSection + "/" + strKey);
    // A missing key returns nDefault without storing it.
    return it != m_settings.end() ? it->second : nDefault;
}

void HeadlessBackend::WriteProfileInt(const std::string& strSection, const std::string& strKey,
                                      int nValue) {
    m_settings[m_strSettingsPrefix + strSection + "/" + strKey] = nValue;
}

void HeadlessBackend::Post(std::function<void()> fn) {
    // Nothing runs here; the work waits for Run or RunPending.
    m_posted.push_back(std::move(fn));
}

int HeadlessBackend::Run() {
    // Idle paints may post more work; the loop ends when a pass leaves nothing queued.
    do {
        // A Run with nothing posted still makes one pass, painting once. It returns 0 unless Quit
        // was called. After Quit, the pass stops before painting.
        RunPending();
        if (!m_bQuit)
            PaintAll();
    } while (!m_bQuit && !m_posted.empty());
    return m_nExitCode;
}

void HeadlessBackend::Quit(int nExitCode) {
    m_bQuit = true;
    m_nExitCode = nExitCode;
}

void HeadlessBackend::RunModal(const std::function<void()>& fn) {
    // Raising the depth makes IsModalActive true for the whole of fn.
    ++m_nModalDepth;
    fn();
    --m_nModalDepth;
}

void HeadlessBackend::RunPending() {
    while (!m_posted.empty()) {
        // The callable is moved out and popped before it runs, so it can post more work safely.
        // Work it posts is appended and runs within this same call.
        std::function<void()> fn = std::move(m_posted.front());
        m_posted.pop_front();
        fn();
    }
}

bool HeadlessBackend::IsLive(const CWnd* pWnd) const {
    return std::find(m_windows.begin(), m_windows.end(), pWnd) != m_windows.end();
}

bool HeadlessBackend::IsModalActive() const {
    // This counts boxes, RunModal and BeginModal on this backend, and also any CDialog that
    // reports it is running.
    return m_nModalDepth > 0 || CDialog::IsAnyRunning();
}

void HeadlessBackend::PaintAll() {
    // A paint may destroy windows or create new ones; only those still alive are painted.
    const std::vector<CWnd*> windows = m_windows;
    for (CWnd* pWnd : windows) {
        if (!IsLive(pWnd))
            continue;
        const CRect rcInvalid = pWnd->GetInvalidRect();
        // Windows with an empty invalid area are skipped, so a window that was never invalidated
        // gets no paint.
        if (!rcInvalid.IsRectEmpty())
            PaintWindow(*pWnd, rcInvalid);
    }
}

void HeadlessBackend::PaintWindow(CWnd& wnd, const CRect& rcClip) {
    HeadlessSurface& surface = GetSurface(wnd);
    // IsEraseDue is read before DispatchPaint, so the erase count reflects the state the paint
    // started from. GetSurface creates a blank surface for a window that has none.
    ++surface.m_nPaints;
    if (wnd.IsEraseDue())
        ++surface.m_nErases;
    HeadlessDC dc(surface, rcClip);
    wnd.DispatchPaint(dc);
}

void HeadlessBackend::SendKey(UINT nVirtKey, UINT nModifiers, char32_t chChar) {
    const bool bControlWas = m_bControlDown;
    // The control state follows the key's modifiers only while the key is dispatched, so
    // IsControlDown agrees with the key. Afterwards the earlier value, such as one set by
    // SetControlDown, is restored.
    m_bControlDown = (nModifiers & MOD_CONTROL) != 0;
    const std::u32string chars = chChar != 0 ? std::u32string(1, chChar) : std::u32string();
    DispatchKeyPress(m_pMainFrame, m_pFocus, nVirtKey, nModifiers, chars);
    m_bControlDown = bControlWas;
}

void HeadlessBackend::SendMouse(CWnd& wnd, MouseAction eAction, UINT nFlags, CPoint point) {
    // The point is passed on unchanged even when the capture holder receives it.
    CWnd* pTarget = CWnd::GetCapture() != nullptr ? CWnd::GetCapture() : &wnd;
    switch (eAction) {
        case MouseAction::Down:
            pTarget->OnLButtonDown(nFlags, point);
            break;
        case MouseAction::Move:
            pTarget->OnMouseMove(nFlags, point);
            break;
        case MouseAction::Up:
            pTarget->OnLButtonUp(nFlags, point);
            break;
        case MouseAction::DoubleClick:
            pTarget->OnLButtonDblClk(nFlags, point);
            break;
    }
}

void HeadlessBackend::FireTimers() {
    const std::vector<CWnd*> windows = m_windows;
    for (CWnd* pWnd : windows) {
        // A handler may kill timers or destroy windows; each is looked up again before it fires.
        if (!IsLive(pWnd))
            continue;
        // The timer map is copied so that timers killed or added by a handler do not disturb the
        // loop. Each id is checked again before it fires, and a timer added during the pass first
        // fires on the next call.
        const std::map<UINT, UINT> timers = pWnd->GetTimers();
        for (const auto& timer : timers) {
            const UINT nID = timer.first;
            if (IsLive(pWnd) && pWnd->GetTimers().contains(nID))
                pWnd->OnTimer(nID);
        }
    }
}

void HeadlessBackend::SendChar(char32_t chChar) {
    // With no focused window the character is dropped; otherwise it arrives with a repeat count of
    // 1 and flags of 0.
    if (m_pFocus != nullptr)
        m_pFocus->OnChar(static_cast<UINT>(chChar), 1, 0);
}

void HeadlessBackend::ResizeView(CWnd& wnd, int cx, int cy) {
    // The surface is resized before the size message, so a paint triggered while the size is
    // handled already finds the new grid. For example, with the 8 by 16 cells and cx = 101, cy =
    // 40, the grid gets CellsCovering(101, VIEW_LEFT_MARGIN, 8) columns and 3 rows.
    GetSurface(wnd).Resize(CellsCovering(cx, VIEW_LEFT_MARGIN, kCharWidth),
                           CellsCovering(cy, 0, kCharHeight));
    wnd.DispatchSize(cx, cy);
}

bool HeadlessBackend::SendCommand(UINT nID) {
    // Without a main frame, the result is false and no command runs.
    return m_pMainFrame != nullptr && ExecuteCommand(*m_pMainFrame, nID);
}

HeadlessSurface& HeadlessBackend::GetSurface(const CWnd& wnd) {
    // The map's operator[] inserts a blank surface for an unknown window, including one already
    // forgotten.
    return m_surfaces[&wnd];
}

UINT HeadlessBackend::GetMenuShown() const {
    // Once the main peer is gone, these queries return 0 or an empty string.
    return m_pMainPeer != nullptr ? m_pMainPeer->GetMenu() : 0;
}

std::string HeadlessBackend::GetPaneText(int nIndex) const {
    return m_pMainPeer != nullptr ? m_pMainPeer->GetPaneText(nIndex) : std::string();
}

std::string HeadlessBackend::GetMainCaption() const {
    return m_pMainPeer != nullptr ? m_pMainPeer->GetCaption() : std::string();
}

void HeadlessBackend::ForgetWindow(const CWnd* pWnd) {
    // This removes every list entry for the window and its surface. It also clears the focus, so
    // SendChar cannot reach a window that has gone.
    std::erase(m_windows, pWnd);
    m_surfaces.erase(pWnd);
    if (m_pFocus == pWnd)
        m_pFocus = nullptr;
}

void HeadlessBackend::ForgetMainFrame(const HeadlessMainFramePeer* pPeer) {
    // Only the current main peer clears the frame; an older frame's peer going away leaves a newer
    // frame in place.
    if (m_pMainPeer != pPeer)
        return;
    m_pMainPeer = nullptr;
    m_pMainFrame = nullptr;
}
