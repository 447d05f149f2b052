#pragma once

#include "game/app/data/enums.h"

class GameData;

// What an item prize did.
enum class ItemPrize { Missing, AlreadyOwned, Granted };

// Gives the player the bike, wheel, helmet or clothes item `id` of the table for `kind` and
// makes it the one in use: a bike becomes the current bike; an item is worn through the item
// rules, so it is the one `Equiped` entry of its kind. Nothing is saved here.
ItemPrize GrantItemPrize(GameData& data, DailyRewardType kind, int id);
