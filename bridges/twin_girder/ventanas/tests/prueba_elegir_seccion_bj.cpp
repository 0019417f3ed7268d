// The section chooser of the twin-girder results window after the program's own start-up
// ("golt bijacena"): its list of critical sections, the span and section of each entry, the four
// checks of a choice, the lines of the interaction listing each section reads and the diagram
// drawn on the results window.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bridges/twin_girder/interaccion_elu_bj.hpp"
#include "bridges/twin_girder/ventanas/elegir_seccion_bj.hpp"
#include "bridges/twin_girder/ventanas/resultados_bj.hpp"
#include "bridges/twin_girder/ventanas/tests/ayuda_ventanas_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "ui/aplicacion.hpp"
#include "ui/lienzo.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

namespace fs = std::filesystem;
using bridges::twin_girder::ElegirSec;
using bridges::twin_girder::FichaResultados;
using bridges::twin_girder::TElegirSec;

// The code of a line of the fixture listing: 100 × deck section + 10 × side + situation, side 1
// the end of the bar before the section, side 2 the start of the bar after it.
int esc_codigo(int seccion, int lado, int situacion) {
  return 100 * seccion + 10 * lado + situacion;
}

// The data lines of an interaction listing of `vanos` spans of `divisiones` bars, laid out as its
// writer does: per bar its start and its end section, each situations 1 and 2, an empty line, 3
// and 4, an empty line; the first line of a section carries x and the side, and the span number
// on the start of a span's first bar. Each line's six values are 10 × its code + 1 .. 6; the
// design moment (second value) is negative for the codes in `negativos`.
std::string esc_listado(int vanos, int divisiones, const std::vector<int>& negativos = {}) {
  std::string t;
  for (int barra = 1; barra <= vanos * divisiones; ++barra)
    for (int lado : {2, 1}) {
      const bool inicio = lado == 2;
      const int seccion = inicio ? barra : barra + 1;
      for (int s = 1; s <= 4; ++s) {
        const int c = esc_codigo(seccion, lado, s);
        std::string linea = "   ";
        if (s == 1) {
          const bool primera_barra = (barra - 1) % divisiones == 0;
          const int vano = (barra - 1) / divisiones + 1;
          linea += inicio && primera_barra ? (vano < 10 ? " " : "") + std::to_string(vano) : "  ";
          linea += std::string(inicio ? "  0.00 der" : "  5.00 izq");
        }
        for (int k = 1; k <= 6; ++k) {
          bool negativo = false;
          for (int n : negativos) negativo = negativo || (n == c && k == 2);
          linea += " " + std::string(negativo ? "-" : "") + std::to_string(10 * c + k) + ".00";
        }
        t += linea + "\r\n";
        if (s == 2 || s == 4) t += "\r\n";
      }
    }
  return t + "\r\n";
}

class esc_Elegir : public PruebaAppArrancada {
 protected:
  // A job of `vanos` spans and `divisiones` divisions (only its general data) and, unless
  // `listado` is empty, its interaction listing: the head its writer writes (with TituloProyecto)
  // and those data lines.
  void esc_obra(int vanos, int divisiones, const std::string& listado = "") {
    std::ofstream(carpeta_ / "obra.RUd", std::ios::binary)
        << "Obra de prueba\r\n**DATOS_GENERALES\r\n"
        << vanos << " " << divisiones << "\r\n";
    ArchivoDatos = ruta_sistema(carpeta_ / "obra.RUd");
    BaseObra = ruta_sistema(carpeta_ / "obra");
    if (listado.empty()) return;
    TArchivoTexto f;
    f.asigna(BaseObra + ".ITR");
    ASSERT_TRUE(f.crea());
    escribe_cabecera_listado(f, TituloProyecto, 11, 5);
    f.escribe_linea();
    f.escribe_linea("          ESFUERZOS CRÍTICOS DE LA VIGA PÉSIMA");
    f.escribe_linea();
    escribe_leyenda_interaccion_bj(f);
    f.cierra();
    std::ofstream(carpeta_ / "obra.ITR", std::ios::binary | std::ios::app) << listado;
  }

  static std::vector<std::string> esc_avisos() { return ui::servicios_registrados().avisos(); }

  // The texts drawn on the results window's image.
  static std::vector<std::string> esc_textos_imagen() {
    std::vector<std::string> textos;
    if (FichaResultados == nullptr) return textos;
    for (const ui::Trazo& t : FichaResultados->Image1->Picture.Bitmap()->Canvas()->trazos())
      if (t.orden == ui::Orden::TextOut) textos.push_back(t.texto);
    return textos;
  }
};

TEST_F(esc_Elegir, ListaYEntradasCriticas) {
  using bridges::twin_girder::secciones_criticas_bj;
  EXPECT_EQ(secciones_criticas_bj(1),
            (std::vector<std::string>{"Estribo 1", "Centro de vano 1", "Estribo 2"}));
  EXPECT_EQ(secciones_criticas_bj(3),
            (std::vector<std::string>{"Estribo 1", "Centro de vano 1", "Pila 1",
                                      "Centro de vano 2", "Pila 2", "Centro de vano 3",
                                      "Estribo 2"}));
  struct Caso {
    const char* entrada;
    int vanos, divisiones;
    const char* vano;
    const char* seccion;
  };
  const Caso casos[] = {
      {"Estribo 1", 3, 10, "1", "1"},
      {"Estribo 2", 1, 10, "1", "11"},
      {"Estribo 2", 3, 7, "3", "8"},
      {"Centro de vano 2", 3, 10, "2", "6"},
      {"Centro de vano 2", 3, 7, "2", "4"},
      {"Centro de vano 12", 14, 4, "12", "3"},
      {"Pila 1", 3, 10, "2", "1"},
      {"Pila 12", 14, 10, "13", "1"},
      {"", 3, 10, "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.entrada) + " / " + std::to_string(c.divisiones));
    std::string vano = "x", seccion = "x";
    bridges::twin_girder::seccion_critica_bj(c.entrada, c.vanos, c.divisiones, vano, seccion);
    EXPECT_EQ(vano, c.vano);
    EXPECT_EQ(seccion, c.seccion);
  }
}

// Every check that fails shows its message, all before the decision; numbers below 1 are not
// valid.
TEST_F(esc_Elegir, MensajesDeLaEleccion) {
  using namespace bridges::twin_girder;
  const std::string fuera = std::string(kSeccionFueraDeVanoBJ);
  struct Caso {
    const char* vano;
    const char* seccion;
    std::vector<std::string> avisos;
  };
  const Caso casos[] = {
      {"2", "11", {}},
      {"3", "1", {}},
      {"x", "1", {kVanoNoValidoBJ}},
      {"1", "", {kSeccionNoValidaBJ}},
      {"", "", {kVanoNoValidoBJ, kSeccionNoValidaBJ}},
      {"4", "1", {kVanoMayorQueVanosBJ}},
      {"1", "12", {fuera + "1"}},
      {"5", "20", {kVanoMayorQueVanosBJ, fuera + "5"}},
      {"x", "20", {kVanoNoValidoBJ, fuera + "x"}},
      {"0", "3", {kVanoNoValidoBJ}},
      {"2", "0", {kSeccionNoValidaBJ}},
      {"-1", "-2", {kVanoNoValidoBJ, kSeccionNoValidaBJ}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.vano) + " / " + c.seccion);
    ui::servicios_registrados().limpia();
    int vano = -7, seccion = -7;
    const bool valida = comprueba_seccion_elegida_bj(c.vano, c.seccion, 3, 10, vano, seccion);
    EXPECT_EQ(valida, c.avisos.empty());
    EXPECT_EQ(esc_avisos(), c.avisos);
    if (valida) {
      EXPECT_EQ(std::to_string(vano), c.vano);
      EXPECT_EQ(std::to_string(seccion), c.seccion);
    }
  }
}

// The lines each section reads: records 1 to 4 the end of the bar before it, 5 to 8 the start of
// the bar after it; the deck's first and last sections repeat record 1. A second side that
// starts a span carries the span number in its first line, whatever the divisions.
TEST_F(esc_Elegir, LineasDeCadaSeccion) {
  struct Caso {
    int vanos, divisiones;
    bool titulo;
    int vano, seccion;
  };
  const Caso casos[] = {
      {3, 4, false, 1, 1}, {3, 4, false, 1, 2}, {3, 4, false, 1, 5}, {3, 4, false, 2, 1},
      {3, 4, false, 2, 3}, {3, 4, false, 3, 5}, {3, 4, true, 2, 4},  {2, 12, false, 1, 11},
      {2, 12, false, 1, 13}, {2, 10, false, 1, 11}, {1, 4, false, 1, 5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.vanos) + "x" + std::to_string(c.divisiones) + " " +
                 std::to_string(c.vano) + "/" + std::to_string(c.seccion));
    TituloProyecto = c.titulo ? "Puente de prueba" : "";
    esc_obra(c.vanos, c.divisiones, esc_listado(c.vanos, c.divisiones));
    const int s = (c.vano - 1) * c.divisiones + c.seccion;
    const bool primera = s == 1;
    const bool ultima = s == c.vanos * c.divisiones + 1;
    std::vector<int> esperado;
    for (int k = 1; k <= 4; ++k) esperado.push_back(esc_codigo(s, primera ? 2 : 1, k));
    for (int k = 1; k <= 4; ++k)
      esperado.push_back(primera || ultima ? esperado[0] : esc_codigo(s, 2, k));

    RegistroInteraccionBJ r{};
    bridges::twin_girder::lee_interaccion_seccion_bj(c.vano, c.seccion, r);
    std::vector<int> leido;
    for (int k = 1; k <= 8; ++k) leido.push_back(static_cast<int>(r[k][1]) / 10);
    EXPECT_EQ(leido, esperado);
    // The third and fourth values of a line are exchanged.
    const double base = 10.0 * esperado[6];
    EXPECT_EQ((std::vector<double>{r[7][1], r[7][2], r[7][3], r[7][4], r[7][5], r[7][6]}),
              (std::vector<double>{base + 1, base + 2, base + 4, base + 3, base + 5, base + 6}));
  }
}

// When the moment changes sign, record 2 takes the resistances of the first record whose moment
// has another sign than record 1's, and keeps its own Vd and Md.
TEST_F(esc_Elegir, ResistenciasDelOtroSigno) {
  const int s = 3;  // span 1, section 3 of four divisions
  struct Caso {
    std::vector<int> negativos;
    int origen;  // the record whose resistances record 2 shows (2: its own)
  };
  const Caso casos[] = {
      {{}, 2},
      {{esc_codigo(s, 1, 4)}, 4},
      {{esc_codigo(s, 2, 3), esc_codigo(s, 2, 4)}, 7},
      {{esc_codigo(s, 1, 1)}, 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.origen);
    esc_obra(2, 4, esc_listado(2, 4, c.negativos));
    RegistroInteraccionBJ r{};
    bridges::twin_girder::lee_interaccion_seccion_bj(1, s, r);
    const double propio = 10.0 * esc_codigo(s, 1, 2);
    const double otro = 10.0 * esc_codigo(s, c.origen <= 4 ? 1 : 2, (c.origen - 1) % 4 + 1);
    EXPECT_EQ(r[2][1], propio + 1);
    EXPECT_EQ(std::abs(r[2][2]), propio + 2);
    EXPECT_EQ((std::vector<double>{r[2][3], r[2][4], r[2][5], r[2][6]}),
              (std::vector<double>{otro + 4, otro + 3, otro + 5, otro + 6}));
  }
}

// A bending listing of `vanos` × `divisiones` bars as its reader takes it (20 head lines without
// TituloProyecto; per bar its start side i = 1 and its end side i = 2, each two lines and an empty
// one, the values after 25 characters): MrdNeg −(1000·bar + 10·i + 1), MfrdNeg −(… + 2), MrdPos
// … + 3, MfrdPos … + 4.
std::string esc_flexion(int vanos, int divisiones) {
  std::string t;
  for (int k = 0; k < 20; ++k) t += "cabecera\r\n";
  for (int n = 1; n <= vanos * divisiones; ++n)
    for (int i = 1; i <= 2; ++i) {
      const int b = 1000 * n + 10 * i;
      t += std::string(25, ' ') + "1.00 -2.00 3.00 " + std::to_string(-(b + 1)) + ".00 " +
           std::to_string(-(b + 2)) + ".00\r\n";
      t += std::string(25, ' ') + "5.00 6.00 " + std::to_string(b + 3) + ".00 " +
           std::to_string(b + 4) + ".00\r\n\r\n";
    }
  return t;
}

// When every situation bends the section the same way, the diagram still lists the hogging
// resistances as its (−) lines: record 2 takes MrdNeg and MfrdNeg of the section's first side from
// the bending listing (the end of the bar before the section, the start of bar 1 at the deck's
// first section) and keeps its own shears; records 3 to 8 are as read. Without the bending
// listing record 2 keeps its own (ResistenciasDelOtroSigno).
TEST_F(esc_Elegir, ResistenciasNegativasDelListadoDeFlexion) {
  struct Caso {
    int vano, seccion;
    double mrd, mfrd;
  };
  const Caso casos[] = {
      {1, 3, -2021, -2022},  // section 3: the end of bar 2
      {1, 1, -1011, -1012},  // the deck's first section: the start of bar 1
      {2, 1, -4021, -4022},  // span 2, section 1: the end of bar 4
  };
  esc_obra(2, 4, esc_listado(2, 4));
  std::ofstream(carpeta_ / "obra.FLX", std::ios::binary) << esc_flexion(2, 4);
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.vano) + "/" + std::to_string(c.seccion));
    RegistroInteraccionBJ r{};
    bridges::twin_girder::lee_interaccion_seccion_bj(c.vano, c.seccion, r);
    const int s = (c.vano - 1) * 4 + c.seccion;
    const double propio = 10.0 * esc_codigo(s, s == 1 ? 2 : 1, 2);
    EXPECT_EQ((std::vector<double>{r[2][1], r[2][2], r[2][3], r[2][4], r[2][5], r[2][6]}),
              (std::vector<double>{propio + 1, propio + 2, propio + 4, propio + 3, c.mrd, c.mfrd}));
    EXPECT_GT(r[1][5], 0.0);
    EXPECT_EQ(r[3][5], 10.0 * esc_codigo(s, s == 1 ? 2 : 1, 3) + 5);
  }
}

// A section outside the deck is refused before the listing is read; a missing listing halts
// with the traced open's message.
TEST_F(esc_Elegir, SeccionFueraYListadoAusente) {
  using namespace bridges::twin_girder;
  esc_obra(2, 4, esc_listado(2, 4));
  struct Caso {
    int vano, seccion;
    std::string aviso;
  };
  const Caso casos[] = {
      {0, 1, kVanoNoValidoBJ},
      {1, 0, kSeccionNoValidaBJ},
      {3, 1, kVanoMayorQueVanosBJ},
      {2, 6, std::string(kSeccionFueraDeVanoBJ) + "2"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.aviso);
    ui::servicios_registrados().limpia();
    RegistroInteraccionBJ r{};
    EXPECT_THROW(lee_interaccion_seccion_bj(c.vano, c.seccion, r), Detencion);
    EXPECT_EQ(esc_avisos(), std::vector<std::string>{c.aviso});
  }
  fs::remove(carpeta_ / "obra.ITR");
  ui::servicios_registrados().limpia();
  RegistroInteraccionBJ r{};
  EXPECT_THROW(lee_interaccion_seccion_bj(1, 2, r), Detencion);
  ASSERT_EQ(esc_avisos().size(), 1u);
  EXPECT_NE(esc_avisos()[0].find("en la apertura del fichero"), std::string::npos)
      << esc_avisos()[0];
}

// The chooser of the running program: its state when shown, the keys, a refused choice that
// keeps it open and draws nothing, and a valid one that closes it and draws the diagram.
TEST_F(esc_Elegir, VentanaDelPrograma) {
  using namespace bridges::twin_girder;
  ASSERT_NE(arranca_bijacena_bj(), nullptr);
  TElegirSec* e = ElegirSec;
  ASSERT_NE(e, nullptr);
  ASSERT_NE(FichaResultados, nullptr);
  EXPECT_EQ(e->Caption, "Elige Sección de Estudio");
  EXPECT_EQ(e->RadioGroup1->Caption, "Tipo de sección");
  EXPECT_EQ(e->Continuar->Caption, "Continuar");
  esc_obra(3, 4, esc_listado(3, 4));
  FichaResultados->Label1->Caption = "antes";
  FichaResultados->Memo1->Lines.Add("antes");

  // Refused: a span past the deck typed; the chooser stays open (closed here by the test).
  bool abierta = false;
  std::vector<std::string> lista;
  ui::Application().acciones_modales.push_back([&](ui::Form& f) {
    EXPECT_EQ(&f, e);
    for (int i = 0; i < e->ComboBox1->Items.Count(); ++i) lista.push_back(e->ComboBox1->Items[i]);
    EXPECT_EQ(e->ComboBox1->Text, "Estribo 1");
    EXPECT_TRUE(e->ComboBox1->Enabled && e->ComboBox1->Focused());
    EXPECT_FALSE(e->Edit1->Enabled || e->Edit2->Enabled || e->Label1->Enabled);
    int tecla = 'a';
    e->ComboBox1KeyPress(tecla);
    EXPECT_EQ(tecla, 0);
    e->RadioGroup1->elige(1);
    EXPECT_TRUE(e->Edit1->Enabled && e->Edit2->Enabled && e->Label2->Enabled);
    EXPECT_FALSE(e->ComboBox1->Enabled);
    EXPECT_TRUE(e->Edit1->Focused());
    std::vector<int> teclas;
    for (int t : std::vector<int>{'7', 'x', 8, ' ', 13}) {
      e->Edit1KeyPress(t);
      teclas.push_back(t);
    }
    EXPECT_EQ(teclas, (std::vector<int>{'7', 0, 8, 0, 0}));
    EXPECT_TRUE(e->Edit2->Focused());
    int intro = 13;
    e->Edit2KeyPress(intro);
    EXPECT_TRUE(e->Continuar->Focused());
    e->Edit1->escribe("4");
    e->Edit2->escribe("2");
    e->Continuar->Click();
    abierta = e->ModalResult == ui::mrNone;
  });
  muestra_elegir_seccion_bj();
  EXPECT_EQ(lista, secciones_criticas_bj(3));
  EXPECT_TRUE(abierta);
  EXPECT_EQ(esc_avisos(), std::vector<std::string>{prueba_campos::rechazo(
                              "Vano", "4", "un número entero de 1 a 3")});
  EXPECT_TRUE(esc_textos_imagen().empty());
  EXPECT_EQ(FichaResultados->Label1->Caption, "antes");

  // Valid: the centre of span 2 from the list, the chooser shown by the results window's item.
  ui::servicios_registrados().limpia();
  ui::Application().acciones_modales.push_back([&](ui::Form&) {
    EXPECT_EQ(e->RadioGroup1->ItemIndex, 0);
    EXPECT_TRUE(e->Edit1->Text.empty() && e->Edit2->Text.empty());
    e->ComboBox1->elige(3);
    e->Continuar->Click();
    abierta = e->ModalResult == ui::mrNone;
  });
  FichaResultados->Diagramadeinteraccin1->Click();
  EXPECT_FALSE(abierta);
  EXPECT_FALSE(e->Visible);
  EXPECT_TRUE(esc_avisos().empty());
  EXPECT_EQ(FichaResultados->Label1->Caption, "");
  EXPECT_EQ(FichaResultados->Label2->Caption, "");
  EXPECT_EQ(FichaResultados->Memo1->Lines.Count(), 0);
  bool titulo = false;
  for (const std::string& t : esc_textos_imagen())
    titulo = titulo || t.find("Vano 2. Sección 3") != std::string::npos;
  EXPECT_TRUE(titulo);
}

// The span and section typed (or pasted past the key filter) against the slips a careless user
// types: each refused by its caption within the deck's numbers, the field marked, the chooser open
// and nothing drawn.
TEST_F(esc_Elegir, NumerosTecleadosEnterosYDentroDelTablero) {
  using namespace bridges::twin_girder;
  ASSERT_NE(arranca_bijacena_bj(), nullptr);
  TElegirSec& e = *ElegirSec;
  esc_obra(3, 4, esc_listado(3, 4));
  e.RadioGroup1->elige(1);
  e.Edit1->Text = "2";
  e.Edit2->Text = "3";
  using prueba_campos::rechazo;
  const prueba_campos::CampoTecleado vano = prueba_campos::entero_de("Vano", 1, 3);
  const prueba_campos::CampoTecleado seccion = prueba_campos::entero_de("Sección", 1, 5);
  auto pulsa = [&] { e.Continuar->Click(); };
  prueba_campos::comprueba_deslices(ui::servicios_registrados(), *e.Edit1, vano, pulsa,
                                    {{"4", rechazo("Vano", "4", vano.admite)}});
  prueba_campos::comprueba_deslices(ui::servicios_registrados(), *e.Edit2, seccion, pulsa,
                                    {{"6", rechazo("Sección", "6", seccion.admite)},
                                     {"3 1", rechazo("Sección", "3 1", seccion.admite)}});
  EXPECT_EQ(e.ModalResult, ui::mrNone);
  EXPECT_TRUE(esc_textos_imagen().empty());
}

}  // namespace
