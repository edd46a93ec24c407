/*
 * Maps an event type to its theme's text key, music and obstacle sound through stateless switches.
 * The two asset mappings send unlisted values to the main game's asset, while the name mapping
 * gives an empty text, which the locale key then carries on.
 */
#pragma once

#include <string>
#include <string_view>

#include "common/EventType.h"
#include "common/MusicType.h"
#include "common/SoundType.h"

namespace tobrins::events {

// Holds no data; everything is static and can be called without an instance. A new event type
// needs a case in each of the three switches, since a forgotten one falls back silently at run
// time.
struct EventTypeExtension {
    // The locale key of the mode's display name: "event_" and the type's name ("event_Candy").
    static std::string GetEventNameKey(common::EventType eventType) {
        // The view is turned into a string first because a literal and a string_view cannot be
        // joined with +. A value without a name yields just "event_".
        return "event_" + std::string(Name(eventType));
    }

    // The theme's own music; the main music in the main game and for a value without a theme.
    static common::MusicType GetMusicType(common::EventType eventType) {
        switch (eventType) {
            case common::EventType::Candy:
                return common::MusicType::Candy;
            case common::EventType::Desert:
                return common::MusicType::Desert;
            case common::EventType::Zombie:
                return common::MusicType::Zombie;
            case common::EventType::Space:
                return common::MusicType::Space;
            case common::EventType::Halloween:
                return common::MusicType::Halloween;
            case common::EventType::Christmas:
                return common::MusicType::Christmas;
            case common::EventType::Valentine:
                return common::MusicType::Valentine;
            case common::EventType::Easter:
                return common::MusicType::Easter;
            case common::EventType::Submarine:
            // Dinoage shares the Submarine music, and the obstacle sounds below pair the two in
            // the same way; a change to one theme's asset here has to keep the other in mind.
            case common::EventType::Dinoage:
                return common::MusicType::Submarine;
            // Takes in Main and None as well as values outside the enumeration.
            default:
                return common::MusicType::Main;
        }
    }

    // The theme's own sound of a filled obstacle; the main one in the main game and for a value
    // without a theme.
    static common::SoundType GetObstacleSound(common::EventType eventType) {
        switch (eventType) {
            case common::EventType::Candy:
                return common::SoundType::ObstacleFilledCandy;
            case common::EventType::Desert:
                return common::SoundType::ObstacleFilledDesert;
            case common::EventType::Zombie:
                return common::SoundType::ObstacleFilledZombie;
            case common::EventType::Space:
                return common::SoundType::ObstacleFilledSpace;
            case common::EventType::Halloween:
                return common::SoundType::ObstacleFilledHalloween;
            case common::EventType::Christmas:
                return common::SoundType::ObstacleFilledChristmas;
            case common::EventType::Valentine:
                return common::SoundType::ObstacleFilledValentine;
            case common::EventType::Easter:
                return common::SoundType::ObstacleFilledEaster;
            case common::EventType::Submarine:
            // The pair differs only in name: the locale key still tells "event_Dinoage" from
            // "event_Submarine".
            case common::EventType::Dinoage:
                return common::SoundType::ObstacleFilledSubmarine;
            default:
                return common::SoundType::ObstacleFilled;
        }
    }

    // The type's name as the records write it; empty for a value without one.
    static std::string_view Name(common::EventType eventType) {
        // Written without a default, so a compiler that checks enum switches can point out a type
        // that has no name yet. The returned views refer to string literals, which live as long as
        // the program, so callers may keep them. The spelling matters, because these names become
        // part of the locale keys.
        switch (eventType) {
            case common::EventType::Main:
                return "Main";
            case common::EventType::Candy:
                return "Candy";
            case common::EventType::Desert:
                return "Desert";
            case common::EventType::Zombie:
                return "Zombie";
            case common::EventType::Space:
                return "Space";
            case common::EventType::Halloween:
                return "Halloween";
            case common::EventType::Christmas:
                return "Christmas";
            case common::EventType::Valentine:
                return "Valentine";
            case common::EventType::Easter:
                return "Easter";
            case common::EventType::Submarine:
                return "Submarine";
            case common::EventType::Dinoage:
                return "Dinoage";
            case common::EventType::None:
                return "None";
        }
        // Reached only by a number that matches no enumerator, for example one cast from stored
        // data; None has a name of its own.
        return {};
    }
};

}  // namespace tobrins::events
