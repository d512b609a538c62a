// The IDE's experts as a whole: at start-up every expert that the registry
// names is loaded and initialised, each failure reported and the others still
// loaded; at exit each is finished and its library closed.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ide/ExpertLibrary.h"

class HostServices;

class ExpertLoader {
public:
    using Report = std::function<void(const QString&)>;

    explicit ExpertLoader(Report report) : report_(std::move(report)) {}
    ~ExpertLoader();  // closes what is still open
    ExpertLoader(const ExpertLoader&) = delete;
    ExpertLoader& operator=(const ExpertLoader&) = delete;

    void LoadRegistered(HostServices* services);
    void FinishAll();  // the done procedures and the experts' references, last loaded first
    void CloseAll();  // after FinishAll, once nothing can call into the libraries

    // One line per expert: its name and identity, or why it is not running.
    QStringList GalleryLines() const;
    const std::vector<std::unique_ptr<ExpertLibrary>>& Libraries() const { return libraries_; }

private:
    Report report_;
    std::vector<std::unique_ptr<ExpertLibrary>> libraries_;
};
