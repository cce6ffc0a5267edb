#pragma once

#include <memory>

#include "host/model/application.h"
#include "host_model/application.h"
#include "host_model/host_error.h"

namespace korvane::host {

// What a tool is handed in Initialize, Run and UpdateToolStatus, and what
// other tools hear in RunTool: the host's context of one tool, whose member
// "Application" is the application. It holds the application weakly, so that
// a tool keeping its context does not keep the host alive.
class ToolContext final : public IToolContext {
  public:
    explicit ToolContext(const std::shared_ptr<host::Application>& application)
        : application_(application) {}

    ApplicationPtr Application() override {
        std::shared_ptr<host::Application> application = application_.lock();
        if (!application) throw HostError("the application of this tool has been closed");
        return application;
    }

  private:
    std::weak_ptr<host::Application> application_;
};

}  // namespace korvane::host
