#pragma once

#include <memory>

#include "startup/roots/project/GlobalService.h"

namespace tobrins::analytics {
class MailEvents_ProjectContext;
}
namespace tobrins::meta::mail {
class MailService;
}

namespace tobrins::startup {

class ProjectContext;

// The mail: the delivery of the remote letters and the player's letters record.
class MailModule final {
public:
    explicit MailModule(ProjectContext& ctx);
    ~MailModule();
    MailModule(const MailModule&) = delete;
    MailModule& operator=(const MailModule&) = delete;

    // After the records, the remote configuration and the live events are built.
    void BindMail();
    // The one delivery pass of the run; after the live events are initialised.
    void InitializeMail();

    meta::mail::MailService& MailService() const { return GlobalService(mailService_, "MailService"); }
    meta::mail::MailService* FindMailService() const { return mailService_.get(); }
    analytics::MailEvents_ProjectContext& MailEvents() const {
        return GlobalService(mailEvents_, "MailEvents_ProjectContext");
    }

private:
    friend class ProjectContext;

    ProjectContext& ctx_;

    // The root releases these in its one order across the modules (ProjectContext::ReleaseServices).
    std::unique_ptr<analytics::MailEvents_ProjectContext> mailEvents_;
    std::unique_ptr<meta::mail::MailService> mailService_;
};

}  // namespace tobrins::startup
