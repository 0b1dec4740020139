/*
 * Ticks the services with unscaled time, so time scaling leaves them alone.
 */
#include "game/scene/ServiceTicker.h"

#include "engine/core/Time.h"
#include "engine/services/Services.h"

void ServiceTicker::Update() { services_.Tick(time_.unscaledDeltaTime); }
