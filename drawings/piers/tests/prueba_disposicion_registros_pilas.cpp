// The record layouts of the pier programs' intermediate files (archivos_pilas.hpp and
// archivos_cimentacion_pilas.hpp): a record with every member set to a value of its own is written
// through its file family and read back unchanged, a written record takes the layout's size, and
// each layout's fields lie inside the record without overlapping, the size being the end of the
// last field rounded up to the widest number. The byte offsets themselves are checked against
// Python's struct module in prueba_archivos_pilas.cpp and prueba_archivos_cimentacion_pilas.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"

namespace {

// Entry i of a table set to base + i (a table of tables: base + 100 j + i).
template <class T, int Min, int Max>
void llena_tabla_disposicion(TablaFija<T, Min, Max>& t, double base) {
  for (int i = Min; i <= Max; ++i) {
    if constexpr (std::is_same_v<T, double>)
      t[i] = base + i + 0.25;
    else if constexpr (std::is_same_v<T, std::int32_t>)
      t[i] = static_cast<std::int32_t>(base) + i;
    else
      llena_tabla_disposicion(t[i], base + 100.0 * i);
  }
}

// Each layout's fields cover distinct bytes inside the record, and the record's size is the end
// of its last field rounded up to its widest number (the padding the files carry).
template <class R>
void comprueba_disposicion_pilas(const FamiliaPilas<R>& familia) {
  const DisposicionPilas<R>& d = familia.disposicion;
  SCOPED_TRACE(familia.descripcion.nombre);
  std::vector<int> usos(static_cast<std::size_t>(d.tamano), 0);
  int fin = 0, alineacion = 1;
  for (const CampoPilas<R>& c : d.campos) {
    const FormaCampoPilas& f = c.forma;
    for (int i = 1; i <= f.valores; ++i)
      for (int k = f.desplazamiento_valor(i); k < f.desplazamiento_valor(i) + f.ancho(); ++k) {
        ASSERT_TRUE(k >= 0 && k < d.tamano) << "byte " << k;
        EXPECT_EQ(++usos[static_cast<std::size_t>(k)], 1) << "byte " << k;
      }
    fin = std::max(fin, f.fin());
    if (f.clase == ClaseCampoPilas::real) alineacion = 8;
    if (f.clase == ClaseCampoPilas::entero) alineacion = std::max(alineacion, 4);
  }
  EXPECT_EQ(d.tamano, (fin + alineacion - 1) / alineacion * alineacion);
}

TEST(DisposicionRegistrosPilas, LosCamposNoSeSolapanYElTamanoEsElDeSusCampos) {
  comprueba_disposicion_pilas(kArchivoSF);
  comprueba_disposicion_pilas(kArchivoGSF);
  comprueba_disposicion_pilas(kArchivoZpilas);
  comprueba_disposicion_pilas(kArchivoZCIM);
  comprueba_disposicion_pilas(kArchivoNEOP);
  comprueba_disposicion_pilas(kArchivoGEOMSEC);
  comprueba_disposicion_pilas(kArchivoSZ);
  comprueba_disposicion_pilas(kArchivoGSZ);
  comprueba_disposicion_pilas(kArchivoPILOTCIM);
  comprueba_disposicion_pilas(kArchivoTERRENO);
  comprueba_disposicion_pilas(kArchivoDIBPIL);
  comprueba_disposicion_pilas(kArchivoGSC);
  comprueba_disposicion_pilas(kArchivoTRAMOPIL);
}

class DisposicionArchivosPilas : public PruebaObraPilas {
 protected:
  // Writes an empty record and r to the family's file, checks the file's size against the
  // record size the files have always had, and reads both back.
  template <class R>
  void ida_y_vuelta(const FamiliaPilas<R>& familia, int tamano, const R& r) {
    SCOPED_TRACE(familia.descripcion.nombre);
    EXPECT_EQ(familia.disposicion.tamano, tamano);
    ArchivoRegistrosPilas f;
    familia.crea(f);
    familia.escribe(f, R{});
    familia.escribe(f, r);
    f.cierra();
    EXPECT_EQ(std::filesystem::file_size(host(familia.descripcion.nombre)),
              2u * static_cast<unsigned>(tamano));
    EXPECT_TRUE(familia.registro(1) == R{});
    EXPECT_TRUE(familia.registro(2) == r);
  }
};

TEST_F(DisposicionArchivosPilas, CadaRegistroDeFustesApoyosYSeccionesVuelveIgual) {
  RegistroSF sf{3, {}, {}};
  llena_tabla_disposicion(sf.cota, 10);
  llena_tabla_disposicion(sf.tipo, 20);
  ida_y_vuelta(kArchivoSF, kTamSF, sf);

  RegistroGSF g;
  double v = 0.0;
  for (double* x : {&g.diametro_exterior, &g.diametro_interior, &g.separacion_circular, &g.ancho,
                    &g.canto, &g.ancho_hueco, &g.canto_hueco, &g.separacion_rectangular,
                    &g.inercia_torsion, &g.bw, &g.hw, &g.separacion_poligonal})
    *x = (v += 1.5);
  std::int32_t n = 0;
  for (std::int32_t* x : {&g.tipo_fuste, &g.barras_exterior, &g.barras_interior,
                          &g.num_fustes_circular, &g.barras_ancho_exterior,
                          &g.barras_canto_exterior, &g.barras_ancho_interior,
                          &g.barras_canto_interior, &g.num_fustes_rectangular,
                          &g.num_fustes_poligonal})
    *x = ++n;
  g.nombre_seccion = "PILA_HUECA_7";
  ida_y_vuelta(kArchivoGSF, kTamGSF, g);

  RegistroZpilas z{4, {}, {}, {}};
  llena_tabla_disposicion(z.x, 100);
  llena_tabla_disposicion(z.y, 200);
  llena_tabla_disposicion(z.z, 300);
  ida_y_vuelta(kArchivoZpilas, kTamZpilas, z);

  ida_y_vuelta(kArchivoZCIM, kTamZCIM, RegistroZCIM{-3.75});

  RegistroNEOP neop{2, 0.3, 0.4, 0.05, 3, 0.5, 42.0, {}};
  llena_tabla_disposicion(neop.posicion, 5);
  ida_y_vuelta(kArchivoNEOP, kTamNEOP, neop);

  RegistroGEOMSEC geomsec;
  llena_tabla_disposicion(geomsec.valor, 7);
  ida_y_vuelta(kArchivoGEOMSEC, kTamGEOMSEC, geomsec);
}

TEST_F(DisposicionArchivosPilas, CadaRegistroDeCimentacionDibujosYArmadurasVuelveIgual) {
  RegistroSZ sz{2, {}, {}};
  llena_tabla_disposicion(sz.cota, -10);
  llena_tabla_disposicion(sz.tipo, 30);
  ida_y_vuelta(kArchivoSZ, kTamSZ, sz);

  ida_y_vuelta(kArchivoGSZ, kTamGSZ, RegistroGSZ{2, 6.5, 4.25});
  ida_y_vuelta(kArchivoPILOTCIM, kTamPILOTCIM, RegistroPILOTCIM{1, 2, 3, 4, 2.5, 3.5, 1.25});

  RegistroTERRENO terreno{3, 4, {}};
  llena_tabla_disposicion(terreno.capa, 1);
  ida_y_vuelta(kArchivoTERRENO, kTamTERRENO, terreno);

  RegistroDIBPIL dibpil{2, 30, 7, {}};
  llena_tabla_disposicion(dibpil.pilas, 40);
  ida_y_vuelta(kArchivoDIBPIL, kTamDIBPIL, dibpil);

  // Texts outside ASCII go through the code page and come back as they were.
  RegistroGSC gsc;
  gsc.tipo = 1;
  for (int j = 1; j <= kTextosZapataGSC; ++j) gsc.textos_zapata[j] = "Zñ" + std::to_string(j);
  for (int j = 1; j <= kTextosEncepadoGSC; ++j) gsc.textos_encepado[j] = "Eø" + std::to_string(j);
  llena_tabla_disposicion(gsc.enteros_encepado, 50);
  ida_y_vuelta(kArchivoGSC, kTamGSC, gsc);

  RegistroTRAMOPIL tramopil;
  llena_tabla_disposicion(tramopil.num_entradas, 60);
  llena_tabla_disposicion(tramopil.entrada, 1000);
  llena_tabla_disposicion(tramopil.longitud, 70);
  ida_y_vuelta(kArchivoTRAMOPIL, kTamTRAMOPIL, tramopil);
}

}  // namespace
