#pragma once
// The individual battle's difficulty chooser, on its canvas: the player picks their castle (their
// own, or a random one of the easy, medium or hard set), the enemy's difficulty and whether the
// battle is fought in real time or in turns, then starts the battle. Starting places the turn
// battle's marker when turns were chosen and calls the builder's operations for both sides; the
// builder hides the chooser. The back button (the canvas's back, so also the back key) returns
// to the main menu.
#include <array>
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class AudioSource;
class Button;
class ControladorMenu;
class Image;
class Text;
class gameManegerCrearbatalla;

class DifficultyChooser : public Component {
 public:
  enum class Castle { Own, Easy, Medium, Hard };
  enum class Enemy { Easy, Medium, Hard };

  Ref<gameManegerCrearbatalla> builder;
  Ref<AudioSource> click;
  Ref<ControladorMenu> menu;  // leaves for the main menu
  Castle castle = Castle::Own;
  Enemy enemy = Enemy::Easy;
  bool turns = false;

  // The rings that mark the chosen option of each row, in the order of the enums (then real
  // time, turns).
  std::array<Ref<GameObject>, 4> castle_marks;
  std::array<Ref<GameObject>, 3> enemy_marks;
  std::array<Ref<GameObject>, 2> mode_marks;
  // The player's own castle: its button, picture and name follow the builder's castle number.
  Ref<Button> own_button;
  Ref<Image> own_picture;
  Ref<Text> own_name;

  void on_start() override;
  void on_frame() override;

  void choose_own_castle();
  void choose_easy_castle();
  void choose_medium_castle();
  void choose_hard_castle();
  void choose_easy_enemy();
  void choose_medium_enemy();
  void choose_hard_enemy();
  void choose_real_time();
  void choose_turns();
  void fight();
  void back();

  KB_METHODS(DifficultyChooser, {"choose_own_castle", &DifficultyChooser::choose_own_castle},
             {"choose_easy_castle", &DifficultyChooser::choose_easy_castle},
             {"choose_medium_castle", &DifficultyChooser::choose_medium_castle},
             {"choose_hard_castle", &DifficultyChooser::choose_hard_castle},
             {"choose_easy_enemy", &DifficultyChooser::choose_easy_enemy},
             {"choose_medium_enemy", &DifficultyChooser::choose_medium_enemy},
             {"choose_hard_enemy", &DifficultyChooser::choose_hard_enemy},
             {"choose_real_time", &DifficultyChooser::choose_real_time},
             {"choose_turns", &DifficultyChooser::choose_turns},
             {"fight", &DifficultyChooser::fight}, {"back", &DifficultyChooser::back})

 private:
  void play_click();
  void show_choices();
  void show_own_castle();
  bool own_castle_placeable() const;
  std::int32_t shown_number_ = -1;
  bool started_battle_ = false;
};

}  // namespace kb
