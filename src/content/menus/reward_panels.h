#pragma once
// The main menu's rewards: the reward box panel that a supply opens, the lucky video (its button
// with badge and waits, the offer with the luck draw, the prize notice and the video object
// template), and the ticket clock, the elapsed-time panel behind the tickets on the bar.
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace kb::reward_panels {

inline constexpr const char* kVideoObject = "menu_video_object";

// The reward box panel, hidden until a supply is opened; returns it.
GameObject& build_reward_box(World& world);
// The lucky video on the main menu's canvas, with its controller object.
void build_lucky_video(World& world, GameObject& canvas);
// The ticket clock, opened by tapping the tickets on the bar.
void build_ticket_clock(World& world, GameObject& tickets_chip);

void register_templates();

}  // namespace kb::reward_panels
