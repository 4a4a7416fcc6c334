#include "framework/services/service_hooks.h"

#include <atomic>

namespace brix {
namespace {

constinit std::atomic<ServiceHooks*> installed = nullptr;

}  // namespace

ServiceHooks& ServiceHooks::GetInstance() {
    static ServiceHooks placeholder;
    ServiceHooks* hooks = installed;
    return hooks ? *hooks : placeholder;
}

void ServiceHooks::Install(ServiceHooks* hooks) {
    installed = hooks;
}

}  // namespace brix
