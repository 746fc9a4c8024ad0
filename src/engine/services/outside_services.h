#pragma once

#include <memory>

#include "engine/base/service.h"
#include "engine/services/account_provider.h"
#include "engine/services/ad_provider.h"

namespace engine {

/// The providers in use, never null. Until they are replaced they are offline: no ad is ever ready and nobody is signed
/// in.
class OutsideServices : public Service<OutsideServices> {
public:
    std::shared_ptr<AdProvider> ads;
    std::shared_ptr<AccountProvider> account;

    OutsideServices();
};

}  // namespace engine
