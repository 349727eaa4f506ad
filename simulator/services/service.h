#pragma once

#include "simulator/unit/unit.h"

namespace sim {

/// The one object of a service. It has no state: that is in the unit, which tests make anew.
template <typename Service>
Service *single()
{
    static Service service;
    return &service;
}

inline State &state() { return unit().state; }

} // namespace sim
