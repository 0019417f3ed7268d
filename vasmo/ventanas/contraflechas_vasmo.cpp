/*
 * Writes the deflection histories of a range of nodes to text files and shows the combined one in
 * the shared results window. One click handler does the work: it reloads the model, reads both
 * node numbers, picks the times, then gathers one history per node. Each history goes to a file of
 * its own as it is read and stays in memory, because the combined table is written by rows of time
 * across the nodes. The model must be read before the fields, since its node count bounds what
 * they accept.
 */
#include "vasmo/ventanas/contraflechas_vasmo.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/envolventes_nl.hpp"
#include "common/numeros.hpp"
#include "frame/nolineal/esfuerzos_esf.hpp"
#include "ui/campos_numericos.hpp"
#include "vasmo/engine/lectura_mta.hpp"
#include "vasmo/engine/lectura_vmr.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"
#include "vasmo/ventanas/campos_vasmo.hpp"
#include "vasmo/ventanas/ficha_resultados_vasmo.hpp"

namespace vasmo_ventanas {

TVasmoCTFf* VasmoCTFf = nullptr;

namespace {

// Takes the width before the decimals, the reverse of formatea_fijo: real(x, 8, 3) gives 3
// decimals in 8 columns.
std::string real(double x, int ancho, int decimales) { return formatea_fijo(x, decimales, ancho); }

// One node's deflection history as read from the listing.
struct HistoriaNudo {
  int nudo = 0;
  // Parallel vectors: index i is the same instant in all four.
  std::vector<double> u, v, giro, t;
};

}  // namespace

TVasmoCTFf::TVasmoCTFf() {
  Name = "VasmoCTFf";
  Caption = "Contraflechas";
  SetBounds(0, 0, 300, 240);
  Visible = false;
  RadioGroup1 = crea<ui::RadioGroup>("RadioGroup1", nullptr, 16, 8, 260, 64);
  RadioGroup1->Items.Add("Solo Tiempos de Puesta en Carga");
  RadioGroup1->Items.Add("Todos los Tiempos");
  RadioGroup1->ItemIndex = 0;
  Label1 = crea<ui::Label>("Label1", nullptr, 16, 80, 200, 13);
  std::tie(Label2, ComboBox1) =
      crea_fila_campo<ui::ComboBox>(*this, "Label2", "Nudo Inicial", "ComboBox1", 130, 104, 100);
  std::tie(Label3, ComboBox2) =
      crea_fila_campo<ui::ComboBox>(*this, "Label3", "Nudo Final", "ComboBox2", 130, 136, 100);
  Button1 = crea<ui::Button>("Button1", nullptr, 16, 168, 260, 33);
  Button1->Caption = "Ejecutar";
  Button1->OnClick = [this] { Button1Click(); };
}

void TVasmoCTFf::Button1Click() {
  lee_datos_vmr(BaseModeloNL);
  const int primero = lee_numero_modelo(*ComboBox1, ComboBox1->Text,
                                        ui::nombre_campo(Label2->Caption), NumNudos, "nudos");
  const int ultimo = lee_numero_modelo(*ComboBox2, ComboBox2->Text,
                                       ui::nombre_campo(Label3->Caption), NumNudos, "nudos");
  std::vector<double> tiempos;
  // The second choice takes the times from the reactions listing; the first takes element 1 of
  // each hypothesis and closes with the final time.
  if (RadioGroup1->ItemIndex == 1) {
    lee_tiempos_reacciones_rea(BaseModeloNL, tiempos);
  } else {
    for (int h = 1; h <= NumHipotesis; ++h) tiempos.push_back(std::as_const(Hipotesis)[h][1]);
    tiempos.push_back(TiempoFinal);
  }
  // The two nodes may be typed in either order: 7 and 3 give 3 to 7. The range thus holds at least
  // one node, which historias.front() below relies on.
  const int desde = std::min(primero, ultimo);
  const int hasta = std::max(primero, ultimo);

  // One file per node of the range.
  std::vector<HistoriaNudo> historias;
  for (int n = desde; n <= hasta; ++n) {
    estado_compartido("Generando archivo de deformaciones en el tiempo del nudo " +
                      std::to_string(n));
    HistoriaNudo h;
    h.nudo = n;
    lee_desplazamientos_listado(BaseModeloNL + ".DES.CORR", tiempos, n, h.u, h.v, h.giro, h.t);
    TArchivoTexto f;
    crea_archivo_vasmo(f, BaseModeloNL + "." + std::to_string(n) + ".EvolFlecha");
    // A node file that cannot be created is skipped, but its history still enters the combined
    // table.
    if (f.abierto()) {
      for (std::size_t i = 0; i < h.t.size(); ++i)
        f.escribe_linea(real(h.t[i], 10, 2) + real(h.u[i], 12, 4) + real(h.v[i], 12, 4) +
                        real(h.giro[i], 12, 4));
      f.cierra();
    }
    historias.push_back(std::move(h));
  }

  // The combined table: the vertical deflection of every node at the times of
  // the first node.
  const std::string tabla =
      BaseModeloNL + "." + std::to_string(desde) + "-" + std::to_string(hasta) + ".EvolFlecha";
  TArchivoTexto f;
  crea_archivo_vasmo(f, tabla);
  if (!f.abierto()) return;  // reported by the creation
  f.escribe_linea("[Tiempo (días) / Flecha Nudo1 [mm] /Flecha Nudo 2 [mm] /(etc.)]");
  std::string nudos = "  Nudo  = ", abscisas = "  x [m] = ";
  for (const HistoriaNudo& h : historias) {
    nudos += real(h.nudo, 8, 0);
    const double x = h.nudo >= 1 && h.nudo <= NumNudos ? std::as_const(Nudos)[h.nudo].x : 0.0;
    abscisas += real(x, 8, 3);
  }
  f.escribe_linea(nudos);
  f.escribe_linea(abscisas);
  f.escribe_linea(".");
  // The first node's times set the rows; a time found only in another node's history gets no row.
  const std::vector<double>& filas = historias.front().t;
  for (double tiempo : filas) {
    std::string linea = real(tiempo, 8, 2);
    for (const HistoriaNudo& h : historias) {
      estado_compartido("Tiempo: " + formatea_fijo(tiempo, 2) + " Nudo: " + std::to_string(h.nudo));
      double v = 0.0;
      // Times are matched by value, not by index, so histories of different lengths still line up.
      // The first match within 1.0e-5 wins, and with no match v stays 0.
      for (std::size_t i = 0; i < h.t.size(); ++i)
        if (std::fabs(h.t[i] - tiempo) <= 1.0e-5) {
          v = h.v[i];
          break;
        }
      // Scaled by 1000 for the mm of the head line, so 0.0123 is written as 12.30; the node files
      // keep the values as read.
      linea += real(v * 1000.0, 9, 2);
    }
    f.escribe_linea(linea);
  }
  f.cierra();

  nombre_en_ficha(tabla);
  muestra_tabla_compartida(tabla);
  Close();
  muestra_pantalla_compartida(tabla, BaseModeloNL);
}

}  // namespace vasmo_ventanas
