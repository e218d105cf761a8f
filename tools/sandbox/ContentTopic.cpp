/*
 * Runs a content host for as long as the topic lives, and lets commands spoil its answers and list
 * what was asked of it. The host is a member, so it is already listening when the constructor's
 * body publishes its address as the content root.
 */
#include "engine/core/Enum.h"
#include "sandbox/ContentHost.h"
#include "sandbox/Sandbox.h"

namespace ebrin::sandbox {
namespace {

ContentHost::Fault ContentFaultNamed(std::string_view name) {
    for (const Enumerator& fault : Enumerators<ContentHost::Fault>()) {
        if (EqualsIgnoringCase(fault.m_Name, name)) return static_cast<ContentHost::Fault>(fault.m_Value);
    }
    throw Refusal("a fault is none, missing, cut, stall or corrupt");
}

class ContentTopic : public Topic {
public:
    explicit ContentTopic(Sandbox& sandbox) {
        sandbox.m_ContentRoot = m_Host.RootUrl();
        sandbox.AddCommand("content fault BUNDLE FAULT", "answers with none, missing, cut, stall or corrupt",
                           [this](Arguments& arguments) {
                               // Read in a statement of its own, since C++ does not fix the order
                               // in which a call's arguments are evaluated. An unknown fault
                               // throws before SetFault is reached, so nothing changes.
                               const std::string bundleName(arguments.Word());
                               m_Host.SetFault(bundleName, ContentFaultNamed(arguments.Word()));
                           });
        sandbox.AddCommand("content requests", "lists the bundles asked for, and forgets them",
                           [this, &sandbox](Arguments&) {
                               for (const std::string& bundleName : m_Host.TakeRequests()) sandbox.Print(bundleName);
                           });
    }

private:
    ContentHost m_Host;
};

REGISTER_TOPIC(ContentTopic);

}  // namespace
}  // namespace ebrin::sandbox
