/*
 * Groups the placement rules of the HUD side buttons, with one named member per button instead of
 * a map. Code therefore reaches a button's rules by member, and a misspelt button fails to
 * compile.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "config/SidebarButtonConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// Where each side button of the HUD may stand.
struct SidebarButtonConfigs {
    // A button left at its defaults has priority 0 and an empty container list, as
    // SidebarButtonConfig sets them.
    SidebarButtonConfig Mail;
    SidebarButtonConfig DoubleIncome;
    SidebarButtonConfig MiniGame;
    SidebarButtonConfig PiggyBank;
    SidebarButtonConfig ChainPromotion;
    SidebarButtonConfig DelayedRewards;
    SidebarButtonConfig Promotion;
    SidebarButtonConfig Offerwall;
    SidebarButtonConfig Adventure;
    SidebarButtonConfig DailyTasks;
    SidebarButtonConfig Wheel;
    SidebarButtonConfig JettonsShop;
    SidebarButtonConfig RubyPromotion;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SidebarButtonConfigs>& type) {
        // A new button needs both a member above and a line here; without the line the reflection
        // layer does not know the member. These fields pass no separate key, unlike those of
        // SidebarButtonConfig.
        type.Name("SidebarButtonConfigs")
            .Field("Mail", &SidebarButtonConfigs::Mail)
            .Field("DoubleIncome", &SidebarButtonConfigs::DoubleIncome)
            .Field("MiniGame", &SidebarButtonConfigs::MiniGame)
            .Field("PiggyBank", &SidebarButtonConfigs::PiggyBank)
            .Field("ChainPromotion", &SidebarButtonConfigs::ChainPromotion)
            .Field("DelayedRewards", &SidebarButtonConfigs::DelayedRewards)
            .Field("Promotion", &SidebarButtonConfigs::Promotion)
            .Field("Offerwall", &SidebarButtonConfigs::Offerwall)
            .Field("Adventure", &SidebarButtonConfigs::Adventure)
            .Field("DailyTasks", &SidebarButtonConfigs::DailyTasks)
            .Field("Wheel", &SidebarButtonConfigs::Wheel)
            .Field("JettonsShop", &SidebarButtonConfigs::JettonsShop)
            .Field("RubyPromotion", &SidebarButtonConfigs::RubyPromotion);
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::SidebarButtonConfigs)
