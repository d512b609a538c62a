// One expert library as the IDE keeps it, from its registry value to its
// unloading: an explicit lifecycle, the experts it registered, and one error
// path that records why it stopped (the value's name, the file, the reason).
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "platform/hostapi/Expert.h"
#include "platform/ide/ExpertList.h"

class ExpertLibrary {
public:
    enum class State { Listed, Loaded, Running, Failed, Finished };

    explicit ExpertLibrary(RegisteredExpert entry);
    ~ExpertLibrary();  // closes the library if Close was not called
    ExpertLibrary(const ExpertLibrary&) = delete;
    ExpertLibrary& operator=(const ExpertLibrary&) = delete;

    // Listed -> Loaded: the file is a regular file, loads, and has the entry.
    bool Load();
    // Loaded -> Running: the entry is called and gives true. The registrar
    // hands the experts it is given to this library while the entry runs.
    bool Initialise(HostServices* services);
    // Running -> Finished: the done procedure, then the experts' references dropped
    // (also those of an entry that failed after registering them). False when
    // either threw; ErrorString says which.
    bool Finish();
    // The library's code is gone afterwards: nothing of it may be called again.
    void Close();

    State CurrentState() const { return state_; }
    const QString& ErrorString() const { return error_; }
    const std::vector<TIExpert*>& Experts() const { return experts_; }
    QString Name() const;
    QString LoadedMessage() const;

private:
    static void RegisterExpert(TIExpert* expert);
    bool ReportError(const QString& reason);
    QString LibraryText() const;

    RegisteredExpert entry_;
    State state_ = State::Listed;
    QString error_;
    void* handle_ = nullptr;
    InitExpertFunction init_ = nullptr;
    ExpertDoneProcedure done_ = nullptr;
    std::vector<TIExpert*> experts_;

    static ExpertLibrary* initialising_;  // the library whose entry runs now
};
