// The classes go over in batches, so that the two threads meet once a batch,
// not once a class; while the taker waits, a batch goes over once its first
// class has waited a millisecond, so that a slow reading holds back no class
// for long and a quick taker does not meet the reader at every class.
#include "scanner/ClassesAhead.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kBatchClasses = 256;
constexpr std::size_t kBatches = 3;  // one read, one taken, one waiting between them
constexpr std::chrono::milliseconds kLongestWait{1};

struct TBatch {
    std::vector<THeaderClass> Classes = std::vector<THeaderClass>(kBatchClasses);
    std::size_t Count = 0;
};

// The batches between the reader and the taker. Each class handed over is
// swapped with an emptied one, which keeps its room for the reader's next.
class TClassPipe {
public:
    TClassPipe()
    {
        for (TBatch& batch : batches_)
            empty_.push_back(&batch);
    }

    // The reader's side: false once the taker stopped.
    bool Put(THeaderClass& read)
    {
        if (filling_ == nullptr && !TakeEmpty())
            return false;
        if (filling_->Count == 0)
            fillingSince_ = std::chrono::steady_clock::now();
        std::swap(filling_->Classes[filling_->Count++], read);
        if (filling_->Count == kBatchClasses || (hungry_.load(std::memory_order_relaxed) &&
                                                 std::chrono::steady_clock::now() - fillingSince_ >= kLongestWait))
            HandOver();
        return !stopped_.load(std::memory_order_relaxed);
    }

    void Close(std::exception_ptr failure)
    {
        if (filling_ != nullptr && filling_->Count > 0)
            HandOver();
        const std::lock_guard lock(mutex_);
        closed_ = true;
        failure_ = std::move(failure);
        changed_.notify_all();
    }

    // The taker's side: the next batch read, or nullptr once the reading is over.
    TBatch* NextFull()
    {
        std::unique_lock lock(mutex_);
        hungry_.store(full_.empty(), std::memory_order_relaxed);
        changed_.wait(lock, [&] { return !full_.empty() || closed_; });
        hungry_.store(false, std::memory_order_relaxed);
        if (full_.empty())
            return nullptr;
        TBatch* batch = full_.front();
        full_.pop_front();
        return batch;
    }

    void GiveBack(TBatch* batch)
    {
        batch->Count = 0;
        const std::lock_guard lock(mutex_);
        empty_.push_back(batch);
        changed_.notify_all();
    }

    void Stop()
    {
        const std::lock_guard lock(mutex_);
        stopped_.store(true, std::memory_order_relaxed);
        changed_.notify_all();
    }

    void RethrowFailure() const
    {
        if (failure_)
            std::rethrow_exception(failure_);
    }

private:
    bool TakeEmpty()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !empty_.empty() || stopped_.load(std::memory_order_relaxed); });
        if (stopped_.load(std::memory_order_relaxed))
            return false;
        filling_ = empty_.back();
        empty_.pop_back();
        return true;
    }

    void HandOver()
    {
        const std::lock_guard lock(mutex_);
        full_.push_back(std::exchange(filling_, nullptr));
        hungry_.store(false, std::memory_order_relaxed);
        changed_.notify_all();
    }

    std::array<TBatch, kBatches> batches_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<TBatch*> full_;
    std::vector<TBatch*> empty_;
    TBatch* filling_ = nullptr;  // the reader's own
    std::chrono::steady_clock::time_point fillingSince_;
    std::atomic<bool> hungry_ = false;  // the taker waits for a batch
    std::atomic<bool> stopped_ = false;
    bool closed_ = false;
    std::exception_ptr failure_;
};

// Takes the batches until the reading is over or take stops it.
void TakeBatches(TClassPipe& pipe, const std::function<bool(THeaderClass&)>& take)
{
    while (TBatch* batch = pipe.NextFull()) {
        bool going = true;
        for (std::size_t i = 0; i < batch->Count && going; ++i)
            going = take(batch->Classes[i]);
        pipe.GiveBack(batch);
        if (!going) {
            pipe.Stop();
            return;
        }
    }
}

}  // namespace

std::size_t ReadHeaderClassesAhead(TextModeReader& file, const std::function<bool(THeaderClass&)>& take)
{
    TClassPipe pipe;
    std::size_t listed = 0;
    std::thread reader([&] {
        std::exception_ptr failure;
        try {
            listed = ReadHeaderClasses(file, [&](THeaderClass& read) { return pipe.Put(read); });
        } catch (...) {
            failure = std::current_exception();
        }
        pipe.Close(failure);
    });
    try {
        TakeBatches(pipe, take);
    } catch (...) {
        pipe.Stop();
        reader.join();
        throw;
    }
    reader.join();
    pipe.RethrowFailure();
    return listed;
}
