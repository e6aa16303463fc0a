/*
 * Passes advert reports from any thread to the game through a locked queue, and answers advert
 * requests offline with timers. load stores an advert with a countdown, update runs it down and
 * reports the answer to the queue that came with the request, and show uses up an advert that has
 * loaded.
 */
#include "platform/services/advertising.h"

#include <algorithm>
#include <atomic>

#include "platform/core/world.h"

namespace kb {
namespace {

// Sums of frame times fall short of whole seconds by rounding errors.
constexpr double kTolerance = 1e-9;

}  // namespace

AdId next_ad_id() {
  static std::atomic<AdId> next{1};
  // Relaxed order is enough: ids only have to differ, and they order no other data.
  return next.fetch_add(1, std::memory_order_relaxed);
}

// --- the queue

void AdEventQueue::report(AdId id, AdEvent event) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!closed_) reports_.push_back({id, event});
}

std::vector<AdEventQueue::Report> AdEventQueue::take() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<Report> out;
  // Swapping keeps the lock short and leaves the reports with the caller.
  out.swap(reports_);
  return out;
}

void AdEventQueue::close() {
  std::lock_guard<std::mutex> lock(mutex_);
  closed_ = true;
  reports_.clear();
}

bool AdEventQueue::closed() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return closed_;
}

// --- the offline provider

std::optional<AdMode> parse_ad_mode(std::string_view text) {
  if (text == "none") return AdMode::None;
  if (text == "instant") return AdMode::Instant;
  if (text == "house") return AdMode::House;
  return std::nullopt;
}

void OfflineAdvertising::initialize(std::function<void()> on_complete) {
  ++initialize_calls_;
  initialized_ = true;
  if (on_complete) on_complete();
}

void OfflineAdvertising::load(AdId id, AdKind kind, std::string_view,
                              std::shared_ptr<AdEventQueue> events) {
  // An id already on file keeps its first request until release drops it.
  if (!events || adverts_.count(id)) return;
  Pending p{kind, std::move(events)};
  p.fills = mode_ != AdMode::None;
  const double by_mode = mode_ == AdMode::House     ? kHouseLoadSeconds
                         : mode_ == AdMode::Instant ? 0.0
                                                    : kNoFillSeconds;
  p.answer_in = std::max(0.0, load_seconds_.value_or(by_mode));
  adverts_.emplace(id, std::move(p));
}

void OfflineAdvertising::update(double real_seconds, const AdEventQueue& events) {
  for (auto& [id, p] : adverts_) {
    // Only adverts of the given queue count down, so several worlds sharing one provider do not
    // run down each other's time.
    if (p.answered || p.events.get() != &events) continue;
    p.answer_in -= real_seconds;
    if (p.answer_in > kTolerance) continue;
    p.answered = true;
    p.events->report(id, p.fills ? AdEvent::Loaded : AdEvent::FailedToLoad);
  }
}

void OfflineAdvertising::show(AdId id, AdScreen& screen) {
  auto it = adverts_.find(id);
  // Unanswered, failed and already shown adverts are ignored without a report.
  if (it == adverts_.end() || !it->second.answered || !it->second.fills) return;
  Pending& p = it->second;
  p.fills = false;  // shown once
  // The mode at this moment decides, not the one in force at load.
  if (mode_ == AdMode::House) {
    screen.put_up_house_advert(id, p.kind);
    return;
  }
  // Watched to the end at once.
  p.events->report(id, AdEvent::Shown);
  if (p.kind == AdKind::Rewarded) p.events->report(id, AdEvent::RewardEarned);
  p.events->report(id, AdEvent::Closed);
}

AdvertisingService& advertising(World& world) {
  // A reference to the world's own slot, so a provider created here is kept for later calls.
  auto& a = world.services().advertising;
  if (!a) a = std::make_shared<OfflineAdvertising>();
  return *a;
}

}  // namespace kb
