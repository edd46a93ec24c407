/*
 * Holds one purchase as plain fields with defaults, so a fresh record is an Unknown item in state
 * Init.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/reflect/EnumBuilder.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::server {

// The server's record of one purchase; the client reads it and uses none of it.
struct Payment {
    // The numbers are fixed explicitly, so reordering the names cannot change what a stored or
    // received number means.
    enum class ItemType : std::int32_t { Unknown = 0, Shop = 1, Promo = 2 };
    enum class PaymentState : std::int32_t {
        Init = 0,
        Granted = 1,
        Failed = 2,
        Refund = 3,
        RefundGranted = 4,
        Wait = 5
    };

    std::string Pid;
    ItemType Type = ItemType::Unknown;
    std::string ItemId;
    float Price = 0.0f;
    std::string Bundle;
    PaymentState State = PaymentState::Init;

    static void Describe(platform::reflect::TypeBuilder<Payment>& type);
};

// Free functions in the enums' own namespace, where argument-dependent lookup can find them.
void Describe(platform::reflect::EnumBuilder<Payment::ItemType>& type);
void Describe(platform::reflect::EnumBuilder<Payment::PaymentState>& type);

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::Payment)
