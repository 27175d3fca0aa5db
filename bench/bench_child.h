#pragma once
// The child frame the view benchmarks open their files in: a byte view and nothing else.

#include "platform/afx_ids.h"
#include "platform/frame.h"
#include "view/byte_view.h"

class BenchChild : public CMDIChildWnd {
  public:
    int OnCreate() override {
        CMDIChildWnd::OnCreate();
        m_wndView.Create(this, AFX_IDW_PANE_FIRST);
        return 0;
    }
    CByteView m_wndView;
};
