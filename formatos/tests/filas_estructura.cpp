// Rows of the structure file (".eDAT") through the frame analysis's reader and writer
// (TEstructura::LeeEstructura, TEstructura::EscribeEstructura): the beam-bridge example's deck,
// and a frame whose lines take every branch of the reader (hinges and connection springs, moduli
// on the line or from the section's law, one section or three, a missing section, no section,
// support springs, moduli of 0, two bar ends 1e-7 m apart off the millimetre grid). The frame
// pages' files, with their blocks after the bars, are the rows of filas_porticos.cpp.
//
// Each subfolder is a project: the file in "DATOS", the sections and laws beside it.

#include <string>
#include <utility>
#include <vector>

#include "formatos/tests/ayuda_estructura.hpp"
#include "frame/estructura.hpp"

namespace ida_vuelta {

Campos campos_estructura(const TEstructura& e) {
  Campos c;
  anade(c, "barras", e.NumBarras);
  anade(c, "nudos", e.NumNudos);
  anade_texto(c, "grupos", e.ListaGrupos);
  const auto muelles = [&](const TSeisReales& m, const std::string& donde) {
    for (int j = 0; j < 6; ++j) anade(c, "muelle " + std::to_string(j) + donde, m[j]);
  };
  const auto coordenadas = [&](const TNudo& n, const std::string& donde) {
    anade(c, "coordenada x" + donde, n.X);
    anade(c, "coordenada y" + donde, n.Y);
    anade(c, "coordenada z" + donde, n.Z);
  };
  for (int i = 0; i < e.NumBarras; ++i) {
    const TBarra& b = e.Barras[i];
    const std::string donde = " (barra " + std::to_string(i + 1) + ")";
    anade_texto(c, "nombre" + donde, b.Nombre);
    anade_texto(c, "grupo" + donde, b.Grupo);
    for (const auto& [extremo, n] : {std::pair{"inicio", &b.NudoI}, std::pair{"final", &b.NudoF}}) {
      const std::string en = " (barra " + std::to_string(i + 1) + ", " + extremo + ")";
      coordenadas(*n, en);
      anade(c, "número de nudo" + en, n->Numero);
      muelles(n->Muelles, en);
    }
    for (int j = 0; j < b.RigidezUniones.longitud(); ++j)
      anade(c, "unión " + std::to_string(j) + donde, b.RigidezUniones[j]);
    anade(c, "secciones" + donde, b.NumSecciones);
    for (int k = 0; k < b.NumSecciones && k < b.Secciones.longitud(); ++k)
      anade_texto(c, "sección " + std::to_string(k + 1) + donde, b.Secciones[k].nombre_archivo);
    anade(c, "E" + donde, b.E);
    anade(c, "G" + donde, b.G);
    for (int k = 0; k < 3; ++k) {
      const std::string estacion = " " + std::to_string(k + 1) + donde;
      anade(c, "área" + estacion, b.Area[k]);
      anade(c, "inercia y" + estacion, b.InerciaY[k]);
      anade(c, "inercia z" + estacion, b.InerciaZ[k]);
      anade(c, "inercia de torsión" + estacion, b.InerciaTorsion[k]);
    }
  }
  for (int n = 0; n < e.NumNudos; ++n) {
    const TNudo& nudo = e.Nudos[n];
    const std::string donde = " (nudo " + std::to_string(n + 1) + ")";
    coordenadas(nudo, donde);
    muelles(nudo.Muelles, donde);
    anade(c, "incidencias" + donde, nudo.NumIncidencias);
    for (int k = 0; k < nudo.NumIncidencias && k < nudo.Incidencias.longitud(); ++k)
      anade_texto(c, "incidencia " + std::to_string(k + 1) + donde, nudo.Incidencias[k]);
  }
  return c;
}

namespace {

// The model of the last reading, which the writer writes back.
TEstructura EstructuraLeida;

// The project of a file "<project>\DATOS\<name>".
std::string proyecto_de_estructura(const std::string& archivo) {
  return carpeta_de_archivo(carpeta_de_archivo(archivo)) + "\\";
}

Campos lee_estructura(const std::string& archivo) {
  EstructuraLeida = TEstructura();
  EstructuraLeida.LeeEstructura(archivo, proyecto_de_estructura(archivo));
  return campos_estructura(EstructuraLeida);
}

void escribe_estructura(const std::string& archivo) {
  EstructuraLeida.Carpeta = carpeta_de_archivo(archivo) + "\\";
  EstructuraLeida.NombreArchivo = nombre_de_archivo(archivo);
  EstructuraLeida.EscribeEstructura();
}

// The writer gives every number back exactly (coordinates and springs off the millimetre grid
// with the digits they need, moduli of 0 as 0): no row has a tolerance.
const RegistroFilasIdaVuelta registro_filas_estructura({
    Fila{.nombre = "EstructuraTableroPuenteVigas",
         .clase = "estructura (.eDAT) del tablero del puente de vigas",
         .archivo = "DATOS\\TableroV.eDAT",
         .origen = "data/ejemplos/puente-vigas/DATOS/TableroV.eDAT",
         .acompanantes = {"../SECCIONES", "../MATERIALES"},
         .lee = lee_estructura,
         .escribe = escribe_estructura},
    Fila{.nombre = "EstructuraArticulacionesYModulos",
         .clase = "estructura (.eDAT) con articulaciones, muelles y módulos en sus líneas",
         .archivo = "DATOS\\marco.eDAT",
         .origen = "formatos/tests/data/marco.eDAT",
         .acompanantes = {"../../../data/ejemplos/puente-vigas/SECCIONES",
                          "../../../data/ejemplos/puente-vigas/MATERIALES"},
         .lee = lee_estructura,
         .escribe = escribe_estructura},
});

}  // namespace

}  // namespace ida_vuelta
