#pragma once

#include <array>
#include <string_view>

namespace tald {

// Estalian surnames, in the order the picker lists them: position 1 first.
inline constexpr std::array<std::string_view, 47> EstaliaSurnameEntries{
    "Aguilar",
    "Aguirre",
    "Álvarez",
    "Arias",
    "Blanco",
    "Bravo",
    "Cabrera",
    "Castillo",
    "Castro",
    "Cortés",
    "Delgado",
    "Díaz",
    "Domínguez",
    "Fernández",
    "Flores",
    "Fuentes",
    "García",
    "Gómez",
    "González",
    "Gutiérrez",
    "Hernández",
    "Herrera",
    "Iglesias",
    "Íñigo",
    "Jiménez",
    "León",
    "López",
    "Martínez",
    "Medina",
    "Molina",
    "Moreno",
    "Muñoz",
    "Navarro",
    "Núñez",
    "Ortega",
    "Pérez",
    "Ramírez",
    "Ramos",
    "Rodríguez",
    "Romero",
    "Ruiz",
    "Sánchez",
    "Serrano",
    "Suárez",
    "Torres",
    "Vázquez",
    "Vergara",
};

}  // namespace tald
