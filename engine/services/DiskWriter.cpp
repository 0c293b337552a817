/*
 * Replaces and removes files on one background thread, which is started by the first job. Jobs
 * wait in a queue, run in order and are then kept with their results until deliverResults logs
 * failures and runs callbacks on the thread that calls it. One mutex guards the queues and flags,
 * and is released while the disk is at work.
 */
#include "services/DiskWriter.h"

#include "services/Files.h"
#include "services/Log.h"

#include <algorithm>
#include <utility>

namespace fs = std::filesystem;

namespace engine {

// Jobs still waiting are carried out before the thread ends, but their callbacks are not called.
DiskWriter::~DiskWriter() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    jobsAsked.notify_one();
    if (thread.joinable()) {
        thread.join();
    }
}

void DiskWriter::replace(fs::path path, std::string content, OnFailure onFailure, Done done) {
    Job job{.kind = Job::Kind::Replace,
            .path = std::move(path),
            .content = std::move(content),
            .onFailure = onFailure};
    if (done) {
        job.done.push_back(std::move(done));
    }
    ask(std::move(job));
}

void DiskWriter::remove(fs::path path) {
    ask({.kind = Job::Kind::Remove, .path = std::move(path)});
}

void DiskWriter::ask(Job job) {
    {
        const std::scoped_lock lock(mutex);
        if (!thread.joinable()) {
            thread = std::thread([this] { work(); });
        }
        // Only the file's last job may take the new content: a removal after it must still come after it.
        const auto last = std::find_if(waiting.rbegin(), waiting.rend(),
                                       [&](const Job& asked) { return asked.path == job.path; });
        // Two replacements in a row become one job with the newer content and both callbacks.
        // Replace, remove, replace stays three jobs.
        if (job.kind == Job::Kind::Replace && last != waiting.rend() && last->kind == Job::Kind::Replace) {
            last->content = std::move(job.content);
            last->onFailure = job.onFailure;
            std::ranges::move(job.done, std::back_inserter(last->done));
            return;
        }
        waiting.push_back(std::move(job));
    }
    jobsAsked.notify_one();
}

void DiskWriter::work() {
    std::unique_lock lock(mutex);
    for (;;) {
        jobsAsked.wait(lock, [this] { return stopping || !waiting.empty(); });
        // Stopping counts only once the queue is empty, so no job is dropped.
        if (waiting.empty()) {
            return;
        }
        // Taken off the queue before unlocking, so that ask cannot change the content while it is
        // written.
        Job job = std::move(waiting.front());
        waiting.pop_front();
        running = true;
        lock.unlock();
        run(job);
        lock.lock();
        running = false;
        ended.push_back(std::move(job));
        if (waiting.empty()) {
            jobsEnded.notify_all();
        }
    }
}

void DiskWriter::run(Job& job) {
    std::error_code error;
    if (job.kind == Job::Kind::Remove) {
        // A file that was not there gives false without an error, which counts as success.
        job.written = fs::remove(job.path, error) || !error;
        if (error) {
            job.failure = fmt::format("cannot remove {}: {}", job.path.string(), error.message());
        }
        return;
    }
    job.failure = replaceFileOrSayWhy(job.path, job.content);
    job.written = job.failure.empty();
    if (!job.written && job.onFailure == OnFailure::RemoveFile) {
        fs::remove(job.path, error);
    }
}

void DiskWriter::deliverResults() {
    std::vector<Job> results;
    {
        const std::scoped_lock lock(mutex);
        // Callbacks run without the lock, so they may ask for further jobs.
        results.swap(ended);
    }
    for (const Job& job : results) {
        if (job.kind == Job::Kind::Remove && !job.failure.empty()) {
            logWarning("{}", job.failure);
        } else if (!job.failure.empty()) {
            logError("{}", job.failure);
        }
        for (const Done& done : job.done) {
            done(job.written);
        }
    }
}

void DiskWriter::wait() {
    std::unique_lock lock(mutex);
    // An empty queue is not enough, as the last job may still be running. Callbacks are left to
    // deliverResults.
    jobsEnded.wait(lock, [this] { return waiting.empty() && !running; });
}

} // namespace engine
