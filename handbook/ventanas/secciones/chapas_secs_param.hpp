#pragma once
// The plate grid of "Secs. Param.": its fields and rows, shared by the page and the stiffness
// window that fills it with the one plate of its rectangle. Plates are typed in mm.

#include <string>

#include "ui/dataset.hpp"

namespace app {

// The plate grid's fields, in order: the plate's number (integer, from 1), then its texts b, e,
// alpha and dx (20 characters each); dx is column COLUMNA_DX_CHAPAS.
inline constexpr const char* CAMPO_CHAPA = "Chapa";
inline constexpr const char* CAMPO_B_CHAPA = "b [mm]";
inline constexpr const char* CAMPO_E_CHAPA = "e [mm]";
inline constexpr const char* CAMPO_ALFA_CHAPA = "alpha ";
inline constexpr const char* CAMPO_DX_CHAPA = "dx [mm]";
inline constexpr int COLUMNA_DX_CHAPAS = 4;
inline constexpr int LONGITUD_CAMPO_CHAPA = 20;
inline void define_tabla_chapas(ui::DataSet& chapas) {
  chapas.FieldDefs.Clear();
  chapas.FieldDefs.Add(CAMPO_CHAPA, ui::TipoCampo::ftInteger, ui::Admite::entero_desde(1));
  for (const char* c : {CAMPO_B_CHAPA, CAMPO_E_CHAPA, CAMPO_ALFA_CHAPA, CAMPO_DX_CHAPA})
    chapas.FieldDefs.Add(c, ui::TipoCampo::ftString, LONGITUD_CAMPO_CHAPA);
  chapas.CreateDataSet();
}

// Appends plate `numero` with its texts (mm, degrees).
inline void anade_fila_chapa(ui::DataSet& chapas, int numero, const std::string& b,
                             const std::string& e, const std::string& alfa, const std::string& dx) {
  chapas.Append();
  chapas.FieldByName(CAMPO_CHAPA).SetAsInteger(numero);
  chapas.FieldByName(CAMPO_B_CHAPA).SetAsString(b);
  chapas.FieldByName(CAMPO_E_CHAPA).SetAsString(e);
  chapas.FieldByName(CAMPO_ALFA_CHAPA).SetAsString(alfa);
  chapas.FieldByName(CAMPO_DX_CHAPA).SetAsString(dx);
  chapas.Post();
}

}  // namespace app
