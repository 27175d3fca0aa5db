/*
 * Keeps one map of watches by id, shared by every handle it hands out. Watch stores the path and
 * callback under a new id. Destroying the returned handle erases that id through Forget, so a
 * handle's lifetime is its watch. ReportChange and IsWatched find entries by comparing paths.
 */
#include "platform/headless/headless_file_watch.h"

#include <vector>

namespace {

class HeadlessFileWatch : public IFileWatch {
  public:
    HeadlessFileWatch(HeadlessFileWatchService& service, int nId)
        : m_service(service), m_nId(nId) {}
    ~HeadlessFileWatch() override { m_service.Forget(m_nId); }
    HeadlessFileWatch(const HeadlessFileWatch&) = delete;
    HeadlessFileWatch& operator=(const HeadlessFileWatch&) = delete;

  private:
    HeadlessFileWatchService& m_service;
    int m_nId;
};

}  // namespace

std::unique_ptr<IFileWatch> HeadlessFileWatchService::Watch(const std::string& strPath,
                                                            std::function<void()> fnChanged) {
    const int nId = m_nNextId++;
    // The callback is held by shared_ptr so that ReportChange's copy keeps it alive even if the
    // call itself destroys its own watch.
    m_watches[nId] = {strPath, std::make_shared<std::function<void()>>(std::move(fnChanged))};
    return std::make_unique<HeadlessFileWatch>(*this, nId);
}

int HeadlessFileWatchService::ReportChange(const std::string& strPath) {
    // A report may end watches (a frame closing) or start them; only those watching when the
    // change happened, and still watching when their turn comes, are told.
    std::vector<std::pair<int, std::shared_ptr<std::function<void()>>>> told;
    for (const auto& [nId, entry] : m_watches) {
        if (entry.strPath == strPath)
            told.emplace_back(nId, entry.pfnChanged);
    }
    int nTold = 0;
    for (const auto& [nId, pfn] : told) {
        // Skips a watch that an earlier callback in this same report ended. Ids only grow, so a
        // watch started during the report never has an id in this list.
        if (m_watches.count(nId) == 0)
            continue;
        (*pfn)();
        ++nTold;
    }
    return nTold;
}

bool HeadlessFileWatchService::IsWatched(const std::string& strPath) const {
    for (const auto& [nId, entry] : m_watches) {
        if (entry.strPath == strPath)
            return true;
    }
    return false;
}
