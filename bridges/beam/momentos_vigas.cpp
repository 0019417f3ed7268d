/*
 * Turns the envelope rows of My into the design moments of each beam, one record per "Max" row.
 * calcula_momentos_vigas empties the target and takes both filters off, then llena_momentos walks
 * the beams by filtering the envelope on one number after another. The caller's filter text goes
 * back on at the end, and also when an exception passes through. Both tables work as cursors, so
 * each step depends on the row that the one before it left current.
 */
#include "bridges/beam/momentos_vigas.hpp"

#include <string>

#include "common/lectura_numeros.hpp"
#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "ui/dataset.hpp"

namespace bridges::beam {

namespace {

double real_de(const ui::DataSet& t, const char* campo) {
  double valor = 0.0;
  bool ok = false;
  lee_real_defecto(t.FieldByName(campo).AsString(), valor, ok, 0.0);
  return valor;
}

void llena_momentos(ui::DataSet& envolvente, ui::DataSet& momentos) {
  for (int k = 1;; ++k) {
    envolvente.SetFilter("TipoBarra='Viga' and NumViga=" + std::to_string(k));
    envolvente.SetFiltered(true);
    // With beams 1, 2 and 4 in the table, k = 3 finds no rows and the loop ends before beam 4.
    if (envolvente.RecordCount() <= 1) break;

    envolvente.First();
    const double x0 = real_de(envolvente, "X_m");
    const double y0 = real_de(envolvente, "Y_m");
    for (; !envolvente.Eof(); envolvente.Next()) {
      const double d =
          distancia_puntos(x0, y0, real_de(envolvente, "X_m"), real_de(envolvente, "Y_m"));
      // A "Max" row opens a record and any other row edits the current one, so the envelope must
      // list a maximum before its minimum.
      const bool maximo = envolvente.FieldByName("Valor").AsString() == "Max";
      if (maximo)
        momentos.Append();
      else
        momentos.Edit();
      momentos.FieldByName("Viga").SetAsString(envolvente.FieldByName("NumViga").AsString());
      momentos.FieldByName(maximo ? "Md (+) [kNm]" : "Md (-) [kNm]")
          .SetAsString(envolvente.FieldByName("My_kNm").AsString());
      // The distance is rounded by way of text: 12.34567 is stored as 12.346.
      double x = 0.0;
      convierte_real(formatea_fijo(d, 3), x);
      momentos.FieldByName("x [m]").SetAsFloat(x);
      momentos.FieldByName("Vano").SetAsString(envolvente.FieldByName("Vano").AsString());
      momentos.Post();
    }
  }
}

}  // namespace

void calcula_momentos_vigas(ui::DataSet& envolvente, ui::DataSet& momentos) {
  // Every row goes, whatever the filter; the filter is out of the way while the rows are written
  // (a row that it hid would not be the one the next envelope row edits).
  const bool momentos_filtrados = momentos.Filtered();
  momentos.SetFiltered(false);
  momentos.EmptyDataSet();

  const std::string filtro = envolvente.Filter();
  envolvente.SetFiltered(false);
  auto restaura = [&] {
    envolvente.SetFiltered(false);
    envolvente.SetFilter(filtro);
    envolvente.SetFiltered(true);
    momentos.SetFiltered(momentos_filtrados);
  };
  try {
    llena_momentos(envolvente, momentos);
  } catch (...) {
    // Drops a record left open by Append or Edit before the filters change.
    momentos.Cancel();
    restaura();
    throw;
  }
  restaura();
  momentos.First();
}

}  // namespace bridges::beam
