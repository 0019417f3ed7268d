// Check of the frame program's stiffnesses against the section tables: ratios at and beyond the
// bounds, the log lines, names matched as words, the numbered results files and the halts.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/twin_girder/rigideces_km_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_secciones_bj.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/salida_progreso.hpp"

namespace {

class rig_Memo : public SalidaProgreso {
 public:
  void limpia_progreso() override { lineas.clear(); }
  void anade_linea_progreso(const std::string& t) override { lineas.push_back(t); }
  void cambia_linea_progreso(int, const std::string&) override {}
  std::vector<std::string> lineas;
};

// Moduli of the job by hand: steel 2100000 x 100; deck concrete 300 on model 1,
// Ec = 190000 sqrt(300), x 10; at infinite time divided by 1 + 2.5 x 0.8.
const double kRigAcero = 2.1e8;
const double kRigHormigon = 10.0 * 190000.0 * std::sqrt(300.0);

// The job of PruebaSeccionesBJ: two girders, sections 1 .. 5. Section tables hold the inertia
// 2.0 in column 5, 4.0 in column 8 and 8.0 in column 11.
class RigidecesKmBJ : public PruebaSeccionesBJ {
 protected:
  void SetUp() override {
    PruebaSeccionesBJ::SetUp();
    escribe_obra();
    for (const char* ext : {"SPI", "SPD", "SPC", "S0F", "SFF", "ULF"}) {
      std::string t =
          "Tabla de secciones\r\n[SECCIONES]\r\n---\r\ngrupos\r\ncolumnas\r\n---\r\n\r\n";
      for (int j = 1; j <= 5; ++j)
        t += "  " + std::to_string(j) + "  " + std::to_string(10 * (j - 1)) +
             ".000  0.5 1.0 2.0  0.6 1.1 4.0  0.7 1.2 8.0\r\n";
      escribe_bytes(std::string("obra.") + ext, t);
    }
  }

  struct Seccion {
    std::string nombre;  // as written in the file
    double relacion;     // EI = relacion x modulus x inertia
    double modulo, inercia;
  };
  // Every section of the models with ratio 1 (a test changes the ratio; below 0 the line is
  // left out of the file).
  static std::vector<Seccion> secciones(bool con_acero = true) {
    std::vector<Seccion> v;
    struct Modelo {
      const char* prefijo;
      double modulo;
      double inercia[2];
    };
    std::vector<Modelo> modelos;
    if (con_acero) modelos.push_back({"PC1VIGA", kRigAcero, {2.0, 2.0}});
    modelos.push_back({"ELST0VIGA", kRigHormigon, {2.0, 4.0}});
    modelos.push_back({"ELSTINFVIGA", kRigHormigon / 3.0, {2.0, 4.0}});
    modelos.push_back({"ELUVIGA", kRigHormigon, {2.0, 4.0}});
    for (const Modelo& m : modelos)
      for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 5; ++j)
          v.push_back({m.prefijo + std::to_string(i) + "SEC" + std::to_string(j), 1.0, m.modulo,
                       m.inercia[i - 1]});
    return v;
  }
  static std::string listado(const std::string& titulo, const std::vector<Seccion>& s,
                             const std::string& antes = "") {
    std::string t;
    for (int k = 1; k <= 8; ++k) t += "cabecera " + std::to_string(k) + "\r\n";
    t += titulo + "\r\n\r\nCross Section Properties\r\n" + antes;
    for (const Seccion& x : s) {
      if (x.relacion < 0) continue;
      char ei[64];
      std::snprintf(ei, sizeof ei, "%.17g", x.relacion * x.modulo * x.inercia);
      t += "  " + x.nombre + "  1.0 2.0 3.0 4.0 " + ei + " 7.0\r\n";
    }
    return t;
  }
  void escribe_kms(const std::string& nombre, const std::string& t) const {
    escribe_bytes("k4/obra.K4P/RES/" + nombre, t);
  }
  std::string kms(const std::string& nombre) const {
    return sistema("k4") + "/obra.K4P/RES/" + nombre;
  }
};

TEST_F(RigidecesKmBJ, relaciones_en_los_limites_y_fuera_con_sus_lineas_y_avisos) {
  std::vector<Seccion> s = secciones();
  const auto fija = [&s](const std::string& n, double r) {
    for (Seccion& x : s)
      if (x.nombre == n) x.relacion = r;
  };
  fija("PC1VIGA1SEC1", 0.5);
  fija("PC1VIGA1SEC2", 2.0);
  fija("PC1VIGA1SEC3", 0.49);
  fija("PC1VIGA2SEC4", 2.01);
  fija("ELSTINFVIGA2SEC5", 1.5);
  fija("ELST0VIGA2SEC5", -1.0);  // not in the file
  for (Seccion& x : s)
    if (x.nombre == "PC1VIGA2SEC3") x.nombre = "pc1viga2sec3";  // the file's own case
  // A section 10 given before section 1 is not taken for it.
  escribe_kms("KMS.OUT", listado("MODELO COMPLETO", s, "  ELUVIGA1SEC10 1 2 3 4 1.0E+20\r\n"));
  rig_Memo memo;
  comprueba_rigideces_km_bj(&memo);

  const std::vector<std::string>& l = memo.lineas;
  ASSERT_EQ(l.size(), 3u + 40u);
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 4),
            (std::vector<std::string>{"   ", "*******MODELO COMPLETO********", "   ",
                                      "Archivo KMS0. Sección PC1VIGA1SEC1: relación = 0.50"}));
  const auto linea = [&l](const std::string& seccion) {
    for (const std::string& x : l)
      if (x.find(" " + seccion + ":") != std::string::npos) return x;
    return std::string("(ninguna)");
  };
  EXPECT_EQ(linea("PC1VIGA2SEC3"), "Archivo KMS0. Sección PC1VIGA2SEC3: relación = 1.00");
  EXPECT_EQ(linea("ELST0VIGA2SEC5"),
            "Archivo KMS0. Sección ELST0VIGA2SEC5: no se encuentra en el archivo");
  EXPECT_EQ(linea("ELSTINFVIGA2SEC5"), "Archivo KMS0. Sección ELSTINFVIGA2SEC5: relación = 1.50");
  EXPECT_EQ(linea("PC1VIGA1SEC2"), "Archivo KMS0. Sección PC1VIGA1SEC2: relación = 2.00");
  EXPECT_EQ(linea("PC1VIGA1SEC3"), "Archivo KMS0. Sección PC1VIGA1SEC3: relación = 0.49");
  EXPECT_EQ(linea("PC1VIGA2SEC4"), "Archivo KMS0. Sección PC1VIGA2SEC4: relación = 2.01");
  EXPECT_EQ(linea("ELUVIGA1SEC1"), "Archivo KMS0. Sección ELUVIGA1SEC1: relación = 1.00");
  EXPECT_EQ(l.back(), "Archivo KMS0. Sección ELUVIGA2SEC5: relación = 1.00");
  const std::string aviso =
      "¡¡¡ATENCIÓN!!!  DATOS MAL CALCULADOS EN PROGRAMA KALMOR4. RIGIDEZ EI MAL EN SECCIÓN ";
  // Two sections out of range: one message for both.
  EXPECT_EQ(avisos().textos(), (std::vector<std::string>{aviso + "PC1VIGA1SEC3 (y 1 más)"}));
}

TEST_F(RigidecesKmBJ, archivos_numerados_hasta_el_primer_hueco_y_sin_fases_de_acero) {
  // No steel phases: only the three composite models.
  auto& o = lineas_obra_;
  const auto p = std::find(o.begin(), o.end(), "**PROCESO_CONSTRUCTIVO");
  *(p + 1) = "0";
  o.erase(p + 2, p + 4);
  escribe_obra();
  const std::vector<Seccion> s = secciones(false);
  escribe_kms("KMS.OUT", listado("CERO", s));
  escribe_kms("KMS1.OUT", listado("UNO", s));
  escribe_kms("KMS3.OUT", listado("TRES", s));
  rig_Memo memo;
  comprueba_rigideces_km_bj(&memo);

  std::vector<std::string> titulos;
  for (const std::string& x : memo.lineas)
    if (x.rfind("*******", 0) == 0) titulos.push_back(x);
  EXPECT_EQ(titulos, (std::vector<std::string>{"*******CERO********", "*******UNO********"}));
  ASSERT_EQ(memo.lineas.size(), 2u * (3u + 30u));
  EXPECT_EQ(memo.lineas[3], "Archivo KMS0. Sección ELST0VIGA1SEC1: relación = 1.00");
  EXPECT_EQ(memo.lineas[36], "Archivo KMS1. Sección ELST0VIGA1SEC1: relación = 1.00");
  EXPECT_TRUE(avisos().textos().empty());
}

TEST_F(RigidecesKmBJ, un_valor_o_una_cabecera_que_faltan_detienen_con_su_mensaje) {
  std::vector<Seccion> s = secciones();
  std::string bueno = listado("T", s);
  struct Caso {
    std::string kms;
    const char* tabla;  // a section table rewritten without its block ("" none)
    std::string mensaje;
  };
  std::string ei_malo = bueno;
  ei_malo.replace(ei_malo.find("  PC1VIGA1SEC2  1.0 2.0 3.0 4.0 "), 32,
                  "  PC1VIGA1SEC2  1.0 2.0 3.0 4.0 x");
  std::string sin_bloque = bueno;
  sin_bloque.replace(sin_bloque.find("Cross Section Properties"), 5, "Other");
  const Caso casos[] = {
      {ei_malo, "",
       "Error al leer el valor de EI en la barra PC1VIGA1SEC2 en el archivo " +
           ruta_pantalla(kms("KMS.OUT"))},
      {sin_bloque, "",
       "No se encontró Cross Section Properties en " + ruta_pantalla(kms("KMS.OUT"))},
      {bueno, "obra.SPD", "No se encontró [SECCIONES] en " + ruta_pantalla(sistema("obra.SPD"))},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    escribe_kms("KMS.OUT", c.kms);
    if (*c.tabla) escribe_bytes(c.tabla, "Tabla sin bloque\r\n");
    EXPECT_EQ(detencion([] { comprueba_rigideces_km_bj(); }), c.mensaje);
  }
  // An inertia that is not a number names the table and the section.
  escribe_bytes("obra.SPI", "[SECCIONES]\r\n-\r\n-\r\n-\r\n-\r\n\r\n 1 0 0.5 1.0 x\r\n");
  EXPECT_EQ(detencion([] { comprueba_rigideces_km_bj(); }),
            "Error al leer la inercia del archivo " + ruta_pantalla(sistema("obra") + ".SPI") +
                " en sección 1");
  // Without results file 0: the opening's message and the I/O error.
  std::filesystem::remove(host("k4/obra.K4P/RES/KMS.OUT"));
  avisos_registrados().limpia();
  EXPECT_THROW(comprueba_rigideces_km_bj(), ErrorES);
  EXPECT_EQ(ultimo_aviso(), "Error 2 (no existe el fichero) en la apertura del fichero " +
                                ruta_pantalla(kms("KMS.OUT")));
}

}  // namespace
