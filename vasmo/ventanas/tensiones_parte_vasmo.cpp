#include "vasmo/ventanas/tensiones_parte_vasmo.hpp"

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "ui/campos_numericos.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"
#include "vasmo/engine/lectura_vmr.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"
#include "vasmo/ventanas/campos_vasmo.hpp"
#include "vasmo/ventanas/ficha_resultados_vasmo.hpp"

namespace vasmo_ventanas {

TForm5* Form5 = nullptr;
TVasmoForm5* VasmoForm5 = nullptr;

namespace {

constexpr int kMaxPartesLeidas = 10;

}  // namespace

CamposLinea separa_campos_blancos(const std::string& linea) {
  CamposLinea campos;
  std::size_t i = 0;
  while (i < linea.size()) {
    while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t')) ++i;
    const std::size_t inicio = i;
    while (i < linea.size() && linea[i] != ' ' && linea[i] != '\t') ++i;
    if (i > inicio) campos.push_back(linea.substr(inicio, i - inicio));
  }
  return campos;
}

namespace {

// The value of a field that should be a number; what does not read counts 0.
double valor_campo(const std::string& campo) {
  double v = 0.0;
  bool ok = false;
  lee_real_flag(campo, v, ok);
  return ok ? v : 0.0;
}

double ultimo_valor(const CamposLinea& campos) {
  return campos.empty() ? 0.0 : valor_campo(campos.back());
}

// The lines of the concrete stresses of <job>.SIG after their head (empty when the file does not
// open or has no such block).
std::vector<CamposLinea> lee_bloque_tensiones(const std::string& nombre) {
  std::vector<CamposLinea> lineas;
  TArchivoTexto f;
  abre_lectura_vasmo(f, nombre);
  if (!f.abierto()) return lineas;
  int encontrado = 0;
  cabecera_vasmo("TENSIONES EN EL HORMIGON", f, encontrado);
  if (encontrado != 0) {
    f.salta_lineas(5);
    while (!f.fin_archivo()) lineas.push_back(separa_campos_blancos(f.lee_linea()));
  }
  f.cierra();
  return lineas;
}

// One time of the history: its time and its parts.
struct TiempoPartes {
  double tiempo = 0.0;
  std::vector<TensionParte> partes;
};

// The first line of section s (1..3) of the bar whose lines start at `i`: each section ends with
// a line of at most one field and the next section starts on the line after it.
std::size_t inicio_seccion(const std::vector<CamposLinea>& lineas, std::size_t i, int seccion) {
  for (int k = 1; k < seccion && i < lineas.size(); ++k) {
    while (i < lineas.size() && lineas[i].size() > 1) ++i;
    ++i;  // the line of at most one field
  }
  return i;
}

// The history of section s of bar b: one entry per time block in which the bar's lines start.
std::vector<TiempoPartes> historia_seccion(const std::vector<CamposLinea>& lineas, int barra,
                                           int seccion) {
  std::vector<TiempoPartes> historia;
  double tiempo = 0.0, tiempo_previo = 0.0;
  int barra_actual = 0, barra_previa = 0;
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    const CamposLinea& c = lineas[i];
    if (c.size() == 6) {
      tiempo = valor_campo(c[0]);
      barra_actual = static_cast<int>(std::lround(valor_campo(c[1])));
    } else if (c.size() == 5) {
      barra_actual = static_cast<int>(std::lround(valor_campo(c[0])));
    } else {
      continue;
    }
    // Only the line where the bar's lines start counts: the result file repeats the time and
    // the bar on every part, and those repetitions are not new blocks.
    const bool comienza = barra_actual != barra_previa || tiempo != tiempo_previo;
    barra_previa = barra_actual;
    tiempo_previo = tiempo;
    if (!comienza || barra_actual != barra) continue;
    const std::size_t inicio = inicio_seccion(lineas, i, seccion);
    std::vector<TensionParte> partes = lee_tensiones_partes_seccion(lineas, inicio);
    if (!partes.empty()) historia.push_back({tiempo, std::move(partes)});
  }
  return historia;
}

std::string entero(long long n, int ancho) { return alinea_derecha(entero_a_texto(n), ancho); }

}  // namespace

std::vector<TensionParte> lee_tensiones_partes_seccion(const std::vector<CamposLinea>& lineas,
                                                       std::size_t inicio) {
  std::vector<TensionParte> partes;
  std::size_t i = inicio;
  while (i < lineas.size() && static_cast<int>(partes.size()) < kMaxPartesLeidas) {
    const std::size_t n = lineas[i].size();
    if (partes.empty() ? n == 0 : (n < 4 || n > 6)) break;
    TensionParte p;
    p.primera = ultimo_valor(lineas[i]);
    if (i + 1 < lineas.size()) p.segunda = ultimo_valor(lineas[i + 1]);
    partes.push_back(p);
    i += 2;
  }
  return partes;
}

TFormaTensionesParte::TFormaTensionesParte(const std::string& nombre,
                                           const std::string& titulo_grafico)
    : titulo_grafico_(titulo_grafico) {
  Name = nombre;
  Caption = nombre;
  SetBounds(0, 0, 260, 200);
  Visible = false;
  std::tie(Label1, Edit1) =
      crea_fila_campo(*this, "Label1", "Barra [<=n_barras]", "Edit1", 140, 16);
  std::tie(Label2, Edit2) = crea_fila_campo(*this, "Label2", "Seccion [1..3]", "Edit2", 140, 48);
  std::tie(Label3, Edit3) = crea_fila_campo(*this, "Label3", "Parte No", "Edit3", 140, 80);
  Edit3->Text = "1";
  Button1 = crea<ui::Button>("Button1", nullptr, 16, 116, 204, 33);
  Button1->Caption = "Genera Resultados";
  Button1->OnClick = [this] { Button1Click(); };
}

void TFormaTensionesParte::Button1Click() {
  lee_datos_vmr(TituloObra);
  int barra = 0, seccion = 0;
  lee_barra_seccion(*Edit1, *Label1, *Edit2, *Label2, barra, seccion);

  const std::string b = entero_a_texto(barra), s = entero_a_texto(seccion);
  const std::string tabla = "THbarra" + b + "Sec" + s + ".SIG";
  const std::string cabecera = "Tensiones el en hormigón - Barra " + b + " - Seccion " + s + " - ";
  const std::vector<TiempoPartes> historia =
      historia_seccion(lee_bloque_tensiones(TituloObra + ".SIG"), barra, seccion);

  // The part is one of those the section has at its last time (any from 1 while the results
  // give none).
  const int n_partes = historia.empty() ? 0 : static_cast<int>(historia.back().partes.size());
  const int parte = ui::lee_campo_entero(
      *Edit3, ui::nombre_campo(Label3->Caption),
      n_partes > 0 ? ui::Admite::entero_entre(1, n_partes) : ui::Admite::entero_desde(1));

  TArchivoTexto f;
  crea_archivo_vasmo(f, tabla);
  if (!f.abierto()) return;
  f.escribe_linea(cabecera);
  f.escribe_linea("Tiempo - Número de Partes Total - Parte -  SigmaSup[MPa] - SigmaMin [MPa] ");
  for (const TiempoPartes& t : historia) {
    std::string linea = formatea_fijo(t.tiempo, 2, 8) + entero(t.partes.size(), 5);
    for (std::size_t k = 0; k < t.partes.size(); ++k) {
      linea += entero(static_cast<long long>(k) + 1, 5) +
               formatea_fijo(t.partes[k].segunda / 10.0, 2, 10) +
               formatea_fijo(t.partes[k].primera / 10.0, 2, 10);
    }
    f.escribe_linea(linea);
  }
  f.cierra();

  if (TFichaResultadosVasmo* ficha = FichaResultadosVasmo) {
    carga_texto_archivo(*ficha->RichEdit1, tabla);
    // The series are named after the table's columns, the axes after what they measure.
    ficha->Chart1->LeftAxis.Title.Caption = "Tensión [MPa]";
    ficha->Chart1->BottomAxis.Title.Caption = "tiempo [días]";
    llena_grafico(*ficha->Chart1, tabla, cabecera, 1,
                  {{1, 3 * parte + 1, ui::clRed, "SigmaSup[MPa]"},
                   {1, 3 * parte + 2, ui::clBlue, "SigmaMin [MPa]"}},
                  true, titulo_grafico_);
  }
  Close();
  muestra_ficha_resultados(TituloObra);
}

TForm5::TForm5() : TFormaTensionesParte("Form5", "Tensiones en el Hormigón") {}

// The results menu's own window: its chart is titled too, so that no title of an earlier chart
// stays over the stresses.
TVasmoForm5::TVasmoForm5() : TFormaTensionesParte("VasmoForm5", "Tensiones en el Hormigón [MPa]") {}

// ---- Items of the results menu window that open these windows ----------------------------------

void TFichaResultadosVasmo::UnnudoEvoleneltiempo1Click() {
  if (VasmoForm5 != nullptr) VasmoForm5->Show();
}

}  // namespace vasmo_ventanas
