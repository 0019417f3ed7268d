// Abutment data that cannot make a drawing, over the good files of an earlier run of the example
// job data/ejemplos/planos/ESTRIBOS.ZIR: each bad size ends the reinforcement run before it draws,
// with one message naming the abutment, the datum and its bounds; a datum that the detailing chain
// refuses halfway (6,000 bars in one line, past its bar-count bound) ends it with the chain's message.
// Neither shows the closing message of a run that concluded, and every drawing, schedule and
// intermediate file of the earlier run keeps its bytes.
// By hand from the example: abutment 1 (EC1) has a footing Lt 3.20, Hz 1.20, Bz 13.50, a wall
// Bi 1.20, Bs 0.90 and a mudwall Bt 0.35; the cover is 0.05, so a thickness must pass 0.10.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "common/tests/huellas_archivos.hpp"
#include "drawings/abutments/datos_estribos.hpp"
#include "drawings/abutments/dxf_estribos.hpp"
#include "drawings/abutments/tests/ayuda_ejemplo_estribos.hpp"
#include "drawings/detailing/etiquetas_barras.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"

namespace {

class DatosRechazadosEstribos : public PruebaEjemploEstribos {
 protected:
  void corre_menu_rechazo(bool con_armadura) {
    memo.clear();
    avisos_registrados().limpia();
    ConductoresPlanos.crea_dxf_estribos(BaseObra, CarpetaProyecto, std::string(),
                                        CarpetaTrabajoPlanos, 0, con_armadura);
  }
  // The files of the job folder but its data file and the tracking log (which logs the refused
  // runs too).
  std::map<std::string, HuellaArchivo> salidas() const {
    auto h = huellas_carpeta(host("ESTRIBOS.ZIR"), {host("ESTRIBOS.ZIR").parent_path()});
    h.erase("ESTRIBOS.dat");
    h.erase("SeguimientoESTRIBOS.err");
    return h;
  }
};

TEST_F(DatosRechazadosEstribos, CadaDatoMaloSeRechazaSinTocarLosArchivosAnteriores) {
  // The good runs, with the segment labels' anchors from a fixed sequence.
  int sorteo = 0;
  fija_generador_marca_tramo([sorteo]() mutable { return 1 + sorteo++ % 9; });
  corre_menu_rechazo(false);
  corre_menu_rechazo(true);
  fija_generador_marca_tramo({});
  const auto buenas = salidas();
  ASSERT_EQ(buenas.count("ESTRIBOS-EstArm.dxf"), 1u);
  ASSERT_EQ(buenas.count("ESTRIBOSMed1.txt"), 1u);
  const std::string datos = lee_bytes("ESTRIBOS.ZIR/ESTRIBOS.dat");
  const std::string zapata1 = "\r\nEC1 1 DIR 1\r\n3.20 1.50 1.20 13.50\r\n";
  const std::string recubrimiento = "\r\n**RECUBRIMIENTO\r\n0.05\r\n";
  const std::string aletas = "\r\n**ALETAS\r\n4.50 5.00\r\n";
  const std::string muro1 = "\r\n0.35 2.20 1.60\r\n";
  const std::string murete1 = "\r\n*MURETE_E1\r\nØ12a0.20\r\n";
  for (const std::string* d : {&zapata1, &recubrimiento, &aletas, &muro1, &murete1})
    ASSERT_NE(datos.find(*d), std::string::npos) << *d;
  const std::string dimensiones =
      "Dimensiones de estribo que no dan un dibujo en " + ruta_pantalla(ArchivoDatos);

  const std::string limites = " y no mayor que 100 m";
  const std::string dos_recubrimientos = ": ha de ser mayor que 0.1 m (dos recubrimientos de 0.05 m)";
  const struct {
    const char* nombre;
    std::string de, a;
    std::string falta;  // a part of the message
  } casos[] = {
      {"Hz 0", zapata1, "\r\nEC1 1 DIR 1\r\n3.20 1.50 0 13.50\r\n",
       "estribo 1, Hz = 0 m" + dos_recubrimientos + limites},
      {"Hz -1.20", zapata1, "\r\nEC1 1 DIR 1\r\n3.20 1.50 -1.20 13.50\r\n",
       "estribo 1, Hz = -1.2 m" + dos_recubrimientos + limites},
      {"Hz 0.08", zapata1, "\r\nEC1 1 DIR 1\r\n3.20 1.50 0.08 13.50\r\n",
       "estribo 1, Hz = 0.08 m" + dos_recubrimientos + limites},
      {"Bz 0", zapata1, "\r\nEC1 1 DIR 1\r\n3.20 1.50 1.20 0\r\n",
       "estribo 1, Bz = 0 m" + dos_recubrimientos + limites},
      {"Hz 1000000", zapata1, "\r\nEC1 1 DIR 1\r\n3.20 1.50 1000000 13.50\r\n",
       "estribo 1, Hz = 1000000 m" + dos_recubrimientos + limites},
      {"Lt en mm", zapata1, "\r\nEC1 1 DIR 1\r\n3200 1.50 1.20 13.50\r\n",
       "estribo 1, Lt = 3200 m" + dos_recubrimientos + limites},
      // Twice 0.70 leaves no concrete in the 1.20 footing nor in the 0.35 mudwall.
      {"recubrimiento 0.70", recubrimiento, "\r\n**RECUBRIMIENTO\r\n0.70\r\n",
       "estribo 1, Hz = 1.2 m: ha de ser mayor que 1.4 m (dos recubrimientos de 0.7 m)" + limites},
      {"recubrimiento -0.05", recubrimiento, "\r\n**RECUBRIMIENTO\r\n-0.05\r\n",
       "estribo 1, recubrimiento = -0.05 m en **RECUBRIMIENTO: ha de ser mayor que 0"},
      {"Hl2 1000000", muro1, "\r\n0.35 2.20 1000000\r\n",
       "estribo 1, Hl2 = 1000000 m: ha de estar entre -100 m y 100 m"},
      {"aleta 1000000", aletas, "\r\n**ALETAS\r\n1000000 5.00\r\n",
       " = 1000000 m: ha de estar entre -100 m y 100 m"},
      // Refused by the detailing chain once the run has begun to write.
      {"6000 barras", murete1, "\r\n*MURETE_E1\r\n6000Ø12\r\n",
       ": número de barras = "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::string malos = datos;
    malos.replace(malos.find(c.de), c.de.size(), c.a);
    escribe_bytes("ESTRIBOS.ZIR/ESTRIBOS.dat", malos);
    abre_obra_planos(host("ESTRIBOS.ZIR/ESTRIBOS.dat").string());
    std::string mensaje;
    try {
      corre_menu_rechazo(true);
      ADD_FAILURE() << "the run went on";
    } catch (const Detencion& e) {
      mensaje = e.what();
    }
    // The sizes are refused with a warning box; the chain's refusal goes to the memo.
    const bool de_dimensiones = c.falta != ": número de barras = ";
    EXPECT_EQ(mensaje.find(dimensiones) == 0, de_dimensiones) << mensaje;
    EXPECT_NE(mensaje.find(c.falta), std::string::npos) << mensaje;
    EXPECT_EQ(avisos_registrados().textos(),
              de_dimensiones ? std::vector<std::string>{mensaje} : std::vector<std::string>{});
    for (const std::string& l : memo) EXPECT_EQ(l.find("CONCLUIDO"), std::string::npos) << l;
    EXPECT_EQ(salidas(), buenas);
  }

  // The good data again: the run concludes.
  escribe_bytes("ESTRIBOS.ZIR/ESTRIBOS.dat", datos);
  abre_obra_planos(host("ESTRIBOS.ZIR/ESTRIBOS.dat").string());
  EXPECT_NO_THROW(corre_menu_rechazo(true));
  EXPECT_EQ(avisos_registrados().textos(),
            std::vector<std::string>{"Se ha conluido la creación de Archivos DXF, ZOri8"});
}

}  // namespace
