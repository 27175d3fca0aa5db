#pragma once
// The view and its file as it is on disk: noticing what another program did to it, telling the
// person once, and never writing where they did not choose to.

#include <memory>
#include <optional>

#include "model/byte_file.h"
#include "platform/file_watch.h"

class CByteView;

class CDiskWatch {
  public:
    explicit CDiskWatch(CByteView& view) : m_view(view) {}

    /// Watches the path of the view's file for changes made by other programs, forgetting any
    /// change told of before.
    void Start();
    /// Stops watching.
    void Stop() { m_pWatch.reset(); }
    /// Looks at the file on disk and tells the person of a change, once per change.
    void Check();
    /// False, after saying why, when the file was deleted or replaced since it was opened.
    bool MayWrite(const char* szAction);
    /// MayWrite, and when the changes would lengthen a file another program shortened, the
    /// person's yes to exactly that.
    bool MaySave();
    /// Forgets the change last told of, once the view knows the file anew.
    void Forget() { m_told.reset(); }

  private:
    /// Tells of a change once; returns the file as it is after the person's choice.
    DiskCheck TellOnce();
    void Tell(const DiskCheck& check);
    void TellShorter(FileOffset nWas, FileOffset nNow);
    void TellReplaced(FileOffset nNewSize);

    CByteView& m_view;
    std::unique_ptr<IFileWatch> m_pWatch;
    std::optional<DiskCheck> m_told;  // the change the person was last told of
    bool m_bChecking = false;
};
