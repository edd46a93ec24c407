#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/Int2.h"
#include "field/EntityClasses.h"
#include "field/Field.h"

namespace tobrins::field::testing {

// Entities drawn as a map of the playable area: rows top first, the last row is y = 2 and the first
// column x = 2, so a map of 7 columns and 12 rows covers the standard level.
//   .  nothing              R  rock                 W  tobrin (level 1)
//   S  shaft                m  smithy shaft         D  decoration (a wall)
//   c  coin                 h  chest                b  barrel holding a tobrin
//   y  dynamite             g  gem in rock          G  gate: a run of G on a row is one gate
//   P  portal: all P cells are one portal, anchored at its lowest, leftmost cell
inline std::vector<std::shared_ptr<Entity>> EntitiesFromMap(const std::vector<std::string>& rows) {
    std::vector<std::shared_ptr<Entity>> entities;
    std::shared_ptr<Portal> portal;
    const auto place = [](const std::shared_ptr<Entity>& entity, common::Int2 cell) {
        entity->SetGridPosition(cell);
        entity->SetCells({cell});
        return entity;
    };
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto y = static_cast<std::int32_t>(rows.size() - 1 - row) + 2;
        const std::string& line = rows[row];
        for (std::size_t column = 0; column < line.size(); ++column) {
            const common::Int2 cell{static_cast<std::int32_t>(column) + 2, y};
            switch (line[column]) {
                case '.':
                    break;
                case 'R':
                    entities.push_back(place(std::make_shared<Rock>(), cell));
                    break;
                case 'W': {
                    auto worker = std::make_shared<Worker>();
                    worker->SetLevel(1);
                    entities.push_back(place(worker, cell));
                    break;
                }
                case 'S':
                    entities.push_back(place(std::make_shared<Shaft>(), cell));
                    break;
                case 'm': {
                    auto smithy = std::make_shared<Shaft>();
                    smithy->SetType(common::ShaftType::Smithy);
                    entities.push_back(place(smithy, cell));
                    break;
                }
                case 'D': {
                    auto wall = std::make_shared<Decoration>();
                    wall->SetType(DecorationType::Wall);
                    entities.push_back(place(wall, cell));
                    break;
                }
                case 'c':
                    entities.push_back(place(std::make_shared<Coin>(), cell));
                    break;
                case 'h':
                    entities.push_back(place(std::make_shared<Chest>(), cell));
                    break;
                case 'b': {
                    auto barrel = std::make_shared<Barrel>();
                    barrel->SetEntity(std::make_shared<Worker>());
                    entities.push_back(place(barrel, cell));
                    break;
                }
                case 'y':
                    entities.push_back(place(std::make_shared<Dynamite>(), cell));
                    break;
                case 'g':
                    entities.push_back(place(std::make_shared<GemInRock>(), cell));
                    break;
                case 'G': {
                    if (column > 0 && line[column - 1] == 'G') {
                        auto cells = entities.back()->Cells();
                        cells.push_back(cell);
                        std::static_pointer_cast<Gate>(entities.back())->SetCells(std::move(cells));
                    } else {
                        entities.push_back(place(std::make_shared<Gate>(), cell));
                    }
                    break;
                }
                case 'P': {
                    if (!portal) {
                        portal = std::make_shared<Portal>();
                        entities.push_back(portal);
                    }
                    auto cells = portal->Cells();
                    cells.push_back(cell);
                    portal->SetCells(std::move(cells));
                    break;
                }
                default:
                    throw std::invalid_argument(std::string("unknown map sign ") + line[column]);
            }
        }
    }
    if (portal) {
        auto cells = portal->Cells();
        std::sort(cells.begin(), cells.end(),
                  [](common::Int2 a, common::Int2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        portal->SetGridPosition(cells.front());
        portal->SetCells(std::move(cells));
    }
    return entities;
}

// Puts the map's entities on the field in map order (rows top first).
inline std::vector<std::shared_ptr<Entity>> AddMap(Field& field, const std::vector<std::string>& rows) {
    auto entities = EntitiesFromMap(rows);
    for (const auto& entity : entities) {
        field.AddToField(entity);
    }
    return entities;
}

template <typename T>
std::shared_ptr<T> At(const Field& field, common::Int2 cell) {
    for (const auto& entity : field.GetAll(cell)) {
        if (auto typed = std::dynamic_pointer_cast<T>(entity)) {
            return typed;
        }
    }
    return nullptr;
}

}  // namespace tobrins::field::testing
