// What the recording test expert saw, read by the tests through the symbol
// RecordingExpertLog of the loaded library.
#pragma once

struct RecordingLog {
    int Registrations = 0;  // experts handed to the registrar
    int ExpertsAlive = 0;  // expert objects not yet destroyed
    int DoneCalls = 0;
    int Clicks = 0;
    bool HadMainWindow = false;
    bool ClickHadSender = false;
};

using RecordingLogFunction = const RecordingLog* (*)();
inline constexpr const char* kRecordingLogName = "RecordingExpertLog";
inline constexpr const char* kRecordingItemName = "RecordingItem";
