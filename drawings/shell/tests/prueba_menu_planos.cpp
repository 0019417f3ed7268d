// The menu memo's services: what each one leaves in the memo, the tracking log that receives every
// change (created by its first line, "   - " before each line, the empty line of a clearing), the
// clearing at 500 lines, the memo's font colour and the auxiliary bar-list name.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

using Lineas = std::vector<std::string>;

class mnp_Memo : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_menu_planos();
    proyecto_ = CarpetaProyecto;
    obra_ = NombreObra;
  }
  void TearDown() override {
    CarpetaProyecto = proyecto_;
    NombreObra = obra_;
    fija_separador_decimal_sistema('.');
    reinicia_menu_planos();
    PruebaConCarpeta::TearDown();
  }
  // A project in the temporary folder, job "PUENTE".
  void mnp_proyecto() {
    CarpetaProyecto = sistema() + "\\";
    NombreObra = "PUENTE";
  }
  std::string mnp_log() const { return lee_bytes("SeguimientoPUENTE.err"); }

 private:
  std::string proyecto_, obra_;
};

TEST_F(mnp_Memo, CadaServicioDejaSusLineas) {
  int borrados = 0;
  AlBorrarMemoMenu = [&] { ++borrados; };
  escribe_mensaje_menu("antes");

  escribe_error_formato_menu(0, "a.dat");
  EXPECT_EQ(LineasMenu, Lineas{"antes"});
  EXPECT_EQ(borrados, 0);

  struct Caso {
    int codigo;
    Lineas esperadas;
  };
  for (const Caso& c : {Caso{106, {"Formato numerico no valido", "En a.dat"}},
                        Caso{2, {"", "En a.dat"}}}) {
    escribe_mensaje_menu("antes");
    escribe_error_formato_menu(c.codigo, "a.dat");
    EXPECT_EQ(LineasMenu, c.esperadas) << c.codigo;
  }
  EXPECT_EQ(borrados, 2);

  borra_memo_menu();
  for (double v : {0.0, -0.0, 2.5, -1e20, 1.0 / 3.0}) escribe_real_menu(v);
  EXPECT_EQ(LineasMenu, (Lineas{"2.5", "-1E20", "0.333333333333333"}));
  fija_separador_decimal_sistema(',');
  escribe_real_menu(2.5);
  EXPECT_EQ(LineasMenu.back(), "2,5");
}

// The log does not exist before the first line: the first memo change creates it; each change
// appends "   - " and the memo's last line (empty after a clearing).
TEST_F(mnp_Memo, ElSeguimientoSeCreaConSuPrimeraLinea) {
  mnp_proyecto();
  ASSERT_FALSE(std::filesystem::exists(host("SeguimientoPUENTE.err")));
  escribe_mensaje_menu("Leyendo datos");
  // Creating the log leaves no I/O error pending for the caller's next check.
  EXPECT_EQ(resultado_es(), 0);
  escribe_mensaje_menu("0");
  escribe_mensaje_menu("");
  borra_memo_menu();
  escribe_mensaje_menu("Fin");
  EXPECT_EQ(mnp_log(), "   - Leyendo datos\r\n   - \r\n   - \r\n   - Fin\r\n");
  EXPECT_EQ(archivo_seguimiento(), sistema() + "\\\\SeguimientoPUENTE.err");

  // A log that cannot be written (its folder is missing) leaves the line in the memo.
  CarpetaProyecto = sistema("no_existe") + "\\";
  escribe_mensaje_menu("sigue");
  EXPECT_EQ(LineasMenu.back(), "sigue");
}

// The log is the job's: with the works folder chosen but no job yet, the memo's lines go nowhere
// (no "Seguimiento.err" without the job's name); a log that cannot be written during a run is told
// once, however many lines the run writes.
TEST_F(mnp_Memo, SinObraNoHaySeguimientoYSuFalloSeDiceUnaVez) {
  CarpetaProyecto = sistema() + "\\";
  NombreObra.clear();
  escribe_mensaje_menu("Elige una Obra");
  borra_memo_menu();
  EXPECT_FALSE(std::filesystem::exists(host("Seguimiento.err")));
  EXPECT_TRUE(std::filesystem::is_empty(host("")));

  CarpetaProyecto = sistema("no_existe") + "\\";
  NombreObra = "PUENTE";
  {
    AvisosAgrupados una_vez;
    for (int i = 0; i < 5; ++i) escribe_mensaje_menu("paso " + std::to_string(i));
  }
  ASSERT_EQ(avisos_registrados().textos().size(), 1u);
  EXPECT_NE(avisos_registrados().textos()[0].find("(y 4 más)"), std::string::npos);
  EXPECT_EQ(LineasMenu.size(), 5u);
}

// The 500th line clears the memo: the log gets that line and then the clearing's empty line.
TEST_F(mnp_Memo, QuinientasLineasBorranElMemo) {
  mnp_proyecto();
  Lineas vistas;
  AlEscribirMensajeMenu = [&](const std::string& l) { vistas.push_back(l); };
  AlBorrarMemoMenu = [&] { vistas.clear(); };
  for (int i = 1; i <= 499; ++i) escribe_mensaje_menu("linea " + std::to_string(i));
  EXPECT_EQ(LineasMenu.size(), 499u);
  escribe_mensaje_menu("linea 500");
  EXPECT_TRUE(LineasMenu.empty());
  EXPECT_TRUE(vistas.empty());
  escribe_mensaje_menu("linea 501");
  EXPECT_EQ(LineasMenu, Lineas{"linea 501"});

  const std::string log = mnp_log();
  EXPECT_NE(log.find("   - linea 499\r\n   - linea 500\r\n   - \r\n   - linea 501\r\n"),
            std::string::npos);
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 502);
}

TEST_F(mnp_Memo, ColorYArchivoAuxiliar) {
  std::vector<std::int32_t> colores;
  AlCambiarColorMemoMenu = [&](std::int32_t c) { colores.push_back(c); };
  fija_color_memo_menu(0x0000FF);
  borra_memo_menu();
  escribe_mensaje_menu("error");
  EXPECT_EQ(ColorFuenteMemoMenu, 0x0000FF);
  EXPECT_EQ(colores, std::vector<std::int32_t>{0x0000FF});

  unsigned n = 41;
  GeneradorAleatorioPlanos = [&] { return ++n; };
  EXPECT_EQ(nuevo_archivo_auxiliar_despiece(), "Nrodespi42.txt");
  EXPECT_EQ(nuevo_archivo_auxiliar_despiece(), "Nrodespi43.txt");
  EXPECT_EQ(ArchivoAuxiliarDespiece, "Nrodespi43.txt");
  GeneradorAleatorioPlanos = nullptr;
  const std::string libre = nuevo_archivo_auxiliar_despiece();
  EXPECT_EQ(libre.rfind("Nrodespi", 0), 0u);
  EXPECT_EQ(libre.substr(libre.size() - 4), ".txt");
}

}  // namespace
