// The measurement items and the Quarn work file of a wall: the 44 items read from the stored
// project item file and description file of tests/data/quarn (repeated keywords, item 0, an item
// missing from the description file, the stored description lines), their halts, the widths of the
// excavation admitted and refused; and the work
// file of a wall written from quantity listings made by the listing writers, read back record by
// record: its fixed head, the items of each unit, their lines and the bar weights
// d² π/4 · 7.85/1000 kg/m.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "common/cp1252.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "walls/listados_muros.hpp"
#include "walls/quarn_muros.hpp"

namespace {

using namespace walls;

class QuarnMuros : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    BaseObra = sistema("obra");
    ArchivoDatos = sistema("obra.CPA");
    CarpetaProyecto = sistema() + "\\";
    CarpetaListado = sistema() + "\\";
    NombreObra = "OBRA";
    copia_fixture("quarn/obra.uni");
    copia_fixture("quarn/DESC.TXT");
  }
  std::vector<std::string> lineas(const std::string& nombre) const {
    std::vector<std::string> r;
    for (const std::string& l : lineas_host(host(nombre))) r.push_back(cp1252_a_utf8(l));
    return r;
  }
  UnidadesMedicion unidades_;
};

// ---------------------------------------------------------------------------------------------
// Items

TEST_F(QuarnMuros, LasUnidadesSeLeenDeLaDescripcionOSeCopianDeLaPalabraAnterior) {
  lee_unidades_medicion("obra", CarpetaListado, unidades_);
  const unidad_medicion& aeh = unidades_[1];
  EXPECT_EQ(aeh.codigo, "AEH");
  EXPECT_EQ(aeh.capitulo, 1);
  EXPECT_EQ(aeh.numero, 10);
  EXPECT_TRUE(aeh.encontrado);
  EXPECT_EQ(aeh.texto_final, "Acero AEH 500");
  EXPECT_EQ(aeh.titulo, "Acero en barras");
  // Two counted lines skipped; each line without its first and last character, one of a single
  // character stored empty.
  ASSERT_EQ(aeh.num_lineas, 3);
  EXPECT_EQ(aeh.lineas[1], "Acero en barras corrugadas AEH 500,");
  EXPECT_EQ(aeh.lineas[2], "");
  EXPECT_EQ(aeh.lineas[3], "colocado en obra.");

  // Repeated keywords take the whole item of the earlier entry and keep their own file code.
  struct Copia {
    int n, origen;
    const char* codigo;
  };
  for (const Copia& c : {Copia{17, 4, "EPI"}, Copia{30, 14, "E.OCA"}, Copia{33, 19, "E.EXC"},
                         Copia{39, 1, "S.AEZ"}, Copia{42, 16, "E.H2T"}}) {
    SCOPED_TRACE(c.n);
    const unidad_medicion& u = unidades_[c.n];
    const unidad_medicion& o = unidades_[c.origen];
    EXPECT_EQ(u.codigo, c.codigo);
    EXPECT_EQ(u.numero, o.numero);
    EXPECT_EQ(u.capitulo, o.capitulo);
    EXPECT_EQ(u.texto_final, o.texto_final);
    EXPECT_EQ(u.titulo, o.titulo);
    EXPECT_EQ(u.num_lineas, o.num_lineas);
    EXPECT_TRUE(u.encontrado);
  }
  EXPECT_EQ(unidades_[29].titulo, "Encofrado recto visto");  // 29 from 17, itself from 4
  EXPECT_EQ(unidades_[43].titulo, "Hormigón en alzados");
  EXPECT_EQ(unidades_[43].codigo, "");

  // Item number 0: no texts, not found.
  EXPECT_FALSE(unidades_[2].encontrado);
  EXPECT_EQ(unidades_[2].titulo, "");
  EXPECT_EQ(unidades_[2].num_lineas, 0);

  // An item missing from the description file is shown and keeps empty texts.
  EXPECT_EQ(avisos().textos(),
            std::vector<std::string>{"No se encontro cabecera **DES|4|7|  en archivo DESC.TXT"});
  EXPECT_EQ(unidades_[44].numero, 7);
  EXPECT_EQ(unidades_[44].titulo, "");
  EXPECT_EQ(unidades_[44].texto_final, "");

  double sa = 0.0, te = 0.0;
  lee_excavacion_uni(sa, te);
  EXPECT_DOUBLE_EQ(sa, 0.50);
  EXPECT_DOUBLE_EQ(te, 1.25);
}

TEST_F(QuarnMuros, UnBloqueQueFaltaOUnNumeroMalFormadoDetienenLaLectura) {
  struct Caso {
    Cambios cambios;
    std::string mensaje;
  };
  const std::string uni = ruta_pantalla(sistema("obra.uni"));
  const std::vector<Caso> casos = {
      {{{"**PERNOS", "**PERNO"}}, "No se encontró **PERNOS en " + uni},
      {{{"**ARCHIVO_DESCASCI", "**ARCHIVO"}}, "No se encontró **ARCHIVO_DESCASCI en " + uni},
      // The file as the caller names the project ("obra").
      {{{"2 3", "2 3a"}},
       "Error de lectura numero 106 (formato numérico no válido) en **ENCOFRADO_RECTO_VISTO de "
       "obra.UNI"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    copia_fixture("quarn/obra.uni", c.cambios);
    EXPECT_EQ(detencion([&] { lee_unidades_medicion("obra", CarpetaListado, unidades_); }),
              c.mensaje);
  }
  copia_fixture("quarn/obra.uni", {{"**EXCAVACION", "**EXCAVACIONES"}});
  double sa = 0.0, te = 0.0;
  EXPECT_EQ(detencion([&] { lee_excavacion_uni(sa, te); }),
            "No se encontró **EXCAVACION en " + uni);
}

// The excavation's widths: none is admitted (no over-width, vertical sides); a negative one is
// refused at its line, and nothing is kept.
TEST_F(QuarnMuros, LaExcavacionNoAdmiteAnchosNegativos) {
  const std::string uni = ruta_pantalla(sistema("obra.uni"));
  struct Caso {
    std::string linea, mensaje;
  };
  const std::vector<Caso> casos = {
      {"0 0", ""},
      {"-0.50 1.25", "Sobreancho de excavación -0.5 fuera de rango (0 o más)"},
      {"0.50 -1", "Talud de excavación -1 fuera de rango (0 o más)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    copia_fixture("quarn/obra.uni", {{"0.50 1.25", c.linea}});
    double sa = 9.0, te = 9.0;
    EXPECT_EQ(detencion([&] { lee_excavacion_uni(sa, te); }),
              c.mensaje.empty() ? "" : c.mensaje + " en **EXCAVACION, línea 38 de " + uni);
    if (c.mensaje.empty()) {
      EXPECT_EQ(sa, 0.0);
      EXPECT_EQ(te, 0.0);
    } else {
      EXPECT_EQ(te, 9.0);
    }
  }
}

TEST_F(QuarnMuros, LasLineasDeDescripcionMasAllaDeLaTablaSeSaltan) {
  std::string des = "**DES|7|1|a|uno|dos|\r\n0\r\n52\r\n";
  for (int i = 1; i <= 52; ++i) des += "'linea " + std::to_string(i) + "'\r\n";
  des += "**DES|7|2|b|tres|cuatro|\r\n0\r\n0\r\n";
  escribe_bytes("LARGO.TXT", des);
  std::string t1, t2;
  unidad_medicion item;
  lee_descripcion_partida(CarpetaListado, 7, 1, "LARGO.TXT", t1, t2, item);
  EXPECT_EQ(t1, "uno");
  EXPECT_EQ(t2, "dos");
  EXPECT_EQ(item.num_lineas, kMaxLineasMedicion);
  EXPECT_EQ(item.lineas[kMaxLineasMedicion], "linea 50");
  EXPECT_TRUE(avisos().textos().empty());
}

// ---------------------------------------------------------------------------------------------
// Work file

// One measurement line of an item: its text and the first field of its four value lines.
struct Linea {
  std::string texto;
  std::vector<std::string> valores;
};
// One "**PAR" record with the "**LIN" groups that follow it.
struct Registro {
  std::string cabeza;
  std::vector<Linea> lineas;
};

// The records of a work file from its "**COBR" line to "**FIN" (which must close it). Checks that
// every "**LIN" is followed by four value lines "v|0|0|0" or "0|0|0|0".
std::vector<Registro> lee_registros(const std::vector<std::string>& l) {
  std::vector<Registro> r;
  std::size_t i = 0;
  while (i < l.size() && l[i].rfind("**COBR", 0) != 0) ++i;
  for (++i; i < l.size() && l[i] != "**FIN";) {
    if (l[i].rfind("**PAR|", 0) == 0) {
      r.push_back({l[i++], {}});
      continue;
    }
    EXPECT_TRUE(l[i].rfind("**LIN|", 0) == 0 && l[i].ends_with("|||")) << l[i];
    EXPECT_FALSE(r.empty());
    if (r.empty() || i + 4 >= l.size()) return r;
    Linea lin{l[i].substr(6, l[i].size() - 9), {}};
    for (int k = 1; k <= 4; ++k) {
      const std::string& v = l[i + k];
      const auto p = v.find('|');
      EXPECT_EQ(v.substr(p), "|0|0|0") << v;
      lin.valores.push_back(v.substr(0, p));
    }
    r.back().lineas.push_back(lin);
    i += 5;
  }
  EXPECT_EQ(i + 1, l.size()) << "falta **FIN al final";
  return r;
}

const std::vector<std::string> kVacia = {"0", "0", "0", "0"};

TEST_F(QuarnMuros, LaObraDeUnMuroLlevaSusPartidasConLasLineasDeLosListados) {
  lee_unidades_medicion("obra", CarpetaListado, unidades_);
  eje_planta sup, inf;
  double total = 0.0;
  auto listado = [&](const char* sufijo, int unidad, int palabra) {
    escribe_cabecera_medicion(1, sufijo, sup, inf, "Obra", unidad, unidades_[palabra]);
    total = 0.0;
    return nombre_archivo_muro(1, sufijo);
  };
  const std::string h25 = listado("MA.H25", 3, 43);
  escribe_linea_medicion(h25, "1- 1", 1, 10.0, 0.55, 3.125, 3, total, false);
  escribe_linea_medicion(h25, "1-EXCAVADO", 2, 4.0, 1.0, 2.0, 3, total, true);
  // The description of the visible formwork begins like a line of wall 1 ("1- capa ...").
  const std::string evi = listado("MA.EVI", 2, 4);
  escribe_linea_medicion(evi, "1- 1", 1, 10.0, 3.125, 0.0, 2, total, false);
  escribe_linea_medicion(evi, "1-tape", 1, 0.8, 3.0, 0.0, 2, total, true);
  const std::string dre = listado("MA.DRE", 1, 35);
  escribe_linea_medicion(dre, "1- 1", 1, 10.0, 0.0, 0.0, 1, total, true);
  const std::string exc = listado("MC.EXC", 3, 19);  // lines of another wall only
  escribe_linea_medicion(exc, "11- 1", 1, 10.0, 3.0, 1.5, 3, total, true);
  escribe_bytes("obra1MA.AEH",
                "1- 1\r\n"
                "AEH500        ,    7,    51,12.00 ,      3.450\r\n"
                "AEH500        ,   10,     8,25.00 ,     12.000\r\n");
  escribe_bytes("obra1MC.AEH", "1- 1\r\n");  // a stretch line and no bars

  TablaGruposPartidas grupos;
  CuentasGruposPartidas cuentas;
  NombresGruposPartidas nombres;
  define_archivo_medicion(grupos[1][1], h25, 3, 43);
  define_archivo_medicion(grupos[1][2], nombre_archivo_muro(1, "MA.AEH"), 4, 1);
  define_archivo_medicion(grupos[1][3], evi, 2, 4);
  define_archivo_medicion(grupos[1][4], dre, 1, 35);
  define_archivo_medicion(grupos[2][1], exc, 3, 19);
  define_archivo_medicion(grupos[2][2], nombre_archivo_muro(1, "MC.AEH"), 4, 1);
  cuentas[1] = 4;
  cuentas[2] = 2;
  nombres[1] = "ALZADO";
  nombres[2] = "CIMENTACION";
  EXPECT_EQ(detencion([&] {
              escribe_obra_quarn(BaseObra, "Autovía — tramo 2", kTituloObraQuarn, unidades_, "1-",
                                 grupos, cuentas, nombres, 2, 1);
            }),
            "");

  const std::vector<std::string> l = lineas("OBRAASCI.1OBRA");
  const std::vector<std::string> cabeza = {"**REM QUARN 4.0 - OBRA EN FORMATO ASCII",
                                           "**OBR",
                                           "'Autovía — tramo 2'",
                                           "''",
                                           "''",
                                           kEmpresaQuarn,
                                           "",
                                           "",
                                           "",
                                           "Obra|Proyectista||0|6|17|16|0|0|0|0",
                                           "|BENEFICIO INDUSTRIAL|GASTOS GENERALES|I.V.A.",
                                           "|||",
                                           "0|0|0|0",
                                           "Autovía — tramo 2",
                                           "**COBR|4|ESTRUCTURAS|0|0|0|0"};
  ASSERT_GT(l.size(), cabeza.size());
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + cabeza.size()), cabeza);

  const std::vector<Registro> r = lee_registros(l);
  std::vector<std::string> cabezas;
  for (const Registro& x : r) cabezas.push_back(x.cabeza);
  // No item for the excavation: none of its lines is of wall 1; the bar item always has its head.
  EXPECT_EQ(cabezas, (std::vector<std::string>{
                         "**PAR|4|99|254|||Obra de muros||1|0|0|0|0|0",
                         "**PAR|4|99|253|||ALZADO||1|0|0|0|0|0",
                         "**PAR|4|4|1|Hormigón HA-25|m3|Hormigón en alzados|M3|1|0|0|0|0|0",
                         "**PAR|4|4|10|Acero AEH 500|kg|Acero en barras|Fe|1|0|0|0|0|0",
                         "**PAR|4|4|3|Encofrado visto|m2|Encofrado recto visto|M2|1|0|0|0|0|0",
                         "**PAR|4|4|2|Tubo dren|m|Tubo dren de PVC|M|1|0|0|0|0|0",
                         "**PAR|4|99|253|||CIMENTACION||1|0|0|0|0|0",
                         "**PAR|4|4|10|Acero AEH 500|kg|Acero en barras|Fe|1|0|0|0|0|0"}));
  ASSERT_EQ(r.size(), 8u);
  for (int k : {0, 1, 6}) EXPECT_TRUE(r[k].lineas.empty()) << k;

  auto comprueba = [](const Registro& x, const std::vector<Linea>& esperadas) {
    SCOPED_TRACE(x.cabeza);
    ASSERT_EQ(x.lineas.size(), esperadas.size() + 1);
    EXPECT_EQ(x.lineas[0].texto, "MURO");
    EXPECT_EQ(x.lineas[0].valores, kVacia);
    for (std::size_t i = 0; i < esperadas.size(); ++i) {
      EXPECT_EQ(x.lineas[i + 1].texto, esperadas[i].texto);
      EXPECT_EQ(x.lineas[i + 1].valores, esperadas[i].valores);
    }
  };
  // The comment is cut to 8 characters; dimensions with 2 decimals as the listing shows them.
  comprueba(r[2], {{"1- 1    ", {"1", "10.00", "0.55", "3.13"}},
                   {"1-EXCAVA", {"2", "4.00", "1.00", "2.00"}}});
  comprueba(r[4],
            {{"1- 1    ", {"1", "10.00", "3.13", "0"}}, {"1-tape  ", {"1", "0.80", "3.00", "0"}}});
  comprueba(r[5], {{"1- 1    ", {"1", "10.00", "0", "0"}}});
  comprueba(r[7], {});
  // Bars: diameter digits, kg/m, length and count as written in the take-off.
  comprueba(r[3],
            {{"P-7", {"12", "0.89", "3.450", "51"}}, {"P-10", {"25", "3.85", "12.000", "8"}}});
  EXPECT_NEAR(25.0 * 25.0 * std::numbers::pi / 4.0 * 7.85 / 1000.0, 3.853, 5e-4);
}

TEST_F(QuarnMuros, UnNumeroMalFormadoEnUnListadoDetieneLaObra) {
  lee_unidades_medicion("obra", CarpetaListado, unidades_);
  eje_planta sup, inf;
  escribe_cabecera_medicion(1, "MA.DRE", sup, inf, "Obra", 1, unidades_[35]);
  escribe_bytes("obra1MA.AEH", "AEH500        ,    7,    51,12.0O ,      3.450\r\n");
  struct Caso {
    int unidad, palabra;
    std::string archivo, codigo;
  };
  for (const Caso& c : {Caso{1, 35, "MA.DRE", "E.DRE"}, Caso{4, 1, "MA.AEH", "AEH"}}) {
    SCOPED_TRACE(c.archivo);
    if (c.unidad == 1) {
      TArchivoTexto f;
      abre_anadir_zir(f, nombre_archivo_muro(1, c.archivo));
      f.escribe_linea("     1- 1          1       x.50");
      f.cierra();
    }
    TablaGruposPartidas grupos;
    CuentasGruposPartidas cuentas;
    NombresGruposPartidas nombres;
    define_archivo_medicion(grupos[1][1], nombre_archivo_muro(1, c.archivo), c.unidad, c.palabra);
    cuentas[1] = 1;
    EXPECT_EQ(
        detencion([&] {
          escribe_obra_quarn(BaseObra, "Obra", kTituloObraQuarn, unidades_, "1-", grupos, cuentas,
                             nombres, 1, 1);
        }),
        "Error de lectura numero 106 (formato numérico no válido) en Formato Quarn en archivo " +
            ruta_pantalla(ArchivoDatos) + c.codigo + " de " +
            ruta_pantalla(nombre_archivo_muro(1, c.archivo)));
  }
}

}  // namespace
