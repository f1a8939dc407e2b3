// SPDX-License-Identifier: MIT
// One frame of behaviour for each entity kind; update_entity dispatches here.
#pragma once

#include "core/entity.h"

void update_player(Entity& ship);       // KIND_PLAYER (player.cpp)
void update_player_shot(Entity& shot);  // KIND_SHOT, KIND_HELIX_SHOT (player_shots.cpp)
void update_capsule(Entity& capsule);   // KIND_CAPSULE (player_shots.cpp)
void update_hostile(Entity& hostile);   // KIND_SWEEPER, KIND_WANDERER, KIND_CHASER (hostiles.cpp)
void update_hostile_shot(
    Entity& shot);  // KIND_BOMB, KIND_HOMING_SHOT, KIND_HOMING_BOMB (hostile_shots.cpp)
void update_explosion(Entity& explosion);  // KIND_EXPLOSION (effects.cpp)
void update_spark(Entity& spark);          // KIND_SPARK (effects.cpp)
void update_star(Entity& star);            // KIND_STAR (effects.cpp)
void update_timed_text(Entity& text);      // KIND_LEVEL_BANNER, KIND_CAPTION (effects.cpp)
