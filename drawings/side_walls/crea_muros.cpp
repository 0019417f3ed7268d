#include "drawings/side_walls/crea_muros.hpp"

#include <memory>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "drawings/abutments/bloques_estribos.hpp"
#include "drawings/abutments/lectura_estribos.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/resguardo_salidas.hpp"
#include "drawings/side_walls/archivos_muros.hpp"
#include "drawings/side_walls/armadura_muros.hpp"
#include "drawings/side_walls/datos_muros.hpp"
#include "drawings/side_walls/importa_muros.hpp"
#include "drawings/side_walls/lectura_muros.hpp"
#include "drawings/side_walls/muro_3d.hpp"
#include "drawings/side_walls/secciones_muro.hpp"
#include "ui/servicios.hpp"

namespace {


bool pregunta(const std::string& texto) {
  return ui::servicios().dialogo_mensaje(texto, ui::TipoMensaje::mtConfirmation, ui::mbYesNo) ==
         ui::mrYes;
}

// A question that offers a file of the walls program: Yes is the default answer only when the job
// has the file (`hay`), so that Enter never asks for a file the job lacks.
bool pregunta_archivo(const std::string& texto, bool hay) {
  return ui::servicios().pregunta_si_no("Confirmar", texto, hay ? ui::mrYes : ui::mrNo) ==
         ui::mrYes;
}

void aviso_archivo(const std::string& nombre) {
  ui::servicios().dialogo_mensaje("File access error; Asignando Archivo " + nombre,
                                  ui::TipoMensaje::mtWarning, ui::mbOK);
}

// One reading step: the two memo lines around the reader, the closing one with the header
// variable as the reader left it.
template <class Lector>
void lee_paso(std::string& cabecera, Lector&& lector) {
  escribe_mensaje_menu("leyendo cabecera " + cabecera);
  lector();
  escribe_mensaje_menu("cabecera " + cabecera + " leida");
}

// The point file as the checks take it: its own name (the platform's "name." is the same file).
bool hay_bloque(const std::string& cabecera) {
  bool encontrado = true;
  return comprueba_archivo_y_cabecera(ArchivoDatos, "", cabecera, encontrado);
}

// Ends the run over a block that the point file lacks (its check has shown the warning).
[[noreturn]] void detiene_sin_bloque(const std::string& cabecera, const std::string& que) {
  if (ArchivoDatos.empty()) detiene_programa("no se ha elegido ninguna obra");
  if (!existe_archivo(ArchivoDatos))
    detiene_programa("no existe el archivo de puntos " + ruta_pantalla(ArchivoDatos));
  detiene_programa("falta " + cabecera + " en " + ruta_pantalla(ArchivoDatos) + ", que da " +
                   que);
}

bool hay_archivo(const std::string& base, const std::string& extension) {
  bool encontrado = true;
  return comprueba_archivo_y_cabecera(base, extension, "", encontrado);
}

void limpia_tabla_puntos() {
  tabla_puntos_muro.numero = 0;
  for (int k = 1; k <= kMaxPuntosTablaMuro; ++k) {
    tabla_puntos_muro.x[k] = 0.0;
    tabla_puntos_muro.y[k] = 0.0;
  }
}

// The three files of one wall of one side.
struct ArchivosLado {
  std::string tmf3d, tmf2d, elemento;
  TArchivoTexto f3d, f2d, fa;
  bool creado3d = false, creado2d = false;
  std::string fallido;  // the file that could not be created
  int codigo_fallido = 0;  // and the error number of its creation

  void cierra_todo() {
    for (TArchivoTexto* f : {&f3d, &f2d, &fa}) {
      try {
        f->cierra();
      } catch (const ErrorES&) {
        // A close that fails after a failed write: the first failure is the one told.
      }
    }
    resultado_es();
  }
  // The entity files this wall made (never what stands under those names otherwise).
  void borra_entidades() {
    if (creado3d) borra_fichero(tmf3d);
    if (creado2d) borra_fichero(tmf2d);
  }
};

// Creates the side's files of wall n that the mode fills: the three-dimensional entity file and
// the element file for the three-dimensional step, the two-dimensional entity file for the
// sections. A drawing of the other step made by an earlier run is left as it is. On a failure the
// warning, the files made so far closed and removed, and false.
bool crea_archivos(ArchivosLado& a, const std::string& base, int n, int modo) {
  const bool izquierdo = modo_muro_izquierdo(modo);
  const std::string i = std::to_string(n);
  a.tmf3d = base + i + (izquierdo ? "izq.tmf" : "der.tmf");
  a.tmf2d = base + i + (izquierdo ? "izq2d.tmf" : "der2d.tmf");
  a.elemento = base + i + (izquierdo ? "l.a" : "r.a");
  const auto falla = [&](const std::string& nombre) {
    a.fallido = nombre == "l.tmf" || nombre == "r.tmf"       ? a.tmf3d
                : nombre == "l2d.tmf" || nombre == "r2d.tmf" ? a.tmf2d
                                                              : a.elemento;
    a.codigo_fallido = resultado_es();
    aviso_archivo(nombre);
    a.cierra_todo();
    a.borra_entidades();
    return false;
  };
  a.f3d.asigna(a.tmf3d);
  if (modo_muro_3d(modo) && !(a.creado3d = a.f3d.crea()))
    return falla(izquierdo ? "l.tmf" : "r.tmf");
  a.f2d.asigna(a.tmf2d);
  if (modo_muro_2d(modo) && !(a.creado2d = a.f2d.crea()))
    return falla(izquierdo ? "l2d.tmf" : "r2d.tmf");
  a.fa.asigna(a.elemento);
  if (modo_muro_3d(modo)) {
    if (!a.fa.crea()) return falla(izquierdo ? "l.a" : "r.a");
    copia_cabecera_allplan(a.fa);
  }
  return true;
}

// Every file the run may write for walls 1 to `cantidad` on the mode's side: the entity files,
// drawings and formwork element, the point file, the imported geometry table and the files of the
// detailing chain (the pieces' schedules go into the folder of carpeta_med_muros()).
std::vector<std::string> salidas_muros(const std::string& base, int cantidad, int modo) {
  const bool izquierdo = modo_muro_izquierdo(modo);
  const std::string lado = izquierdo ? "izq" : "der";
  std::vector<std::string> r;
  for (int n = 1; n <= cantidad; ++n) {
    const std::string i = std::to_string(n);
    for (const std::string& parte : {lado, lado + "2d"}) {
      r.push_back(base + i + parte + ".tmf");
      r.push_back(BaseObra + i + parte + ".dxf");
    }
    r.push_back(base + i + (izquierdo ? "l.a" : "r.a"));
    r.push_back(base + (izquierdo ? "_l" : "_r") + i + ".pto");
    r.push_back(archivo_tabla_muro(n));
    for (const char* e : {".tMp1", ".aux", ".tmp", ".des", ".med", ".txt"})
      r.push_back(BaseObra + "Med" + i + e);
    r.push_back(BaseObra + i + "Barra.Aux");
  }
  return r;
}

void haz_muro(int n, int cantidad, int modo, const std::string& base,
              const std::string& carpeta_planos, MURO& muro, MURO_armadura& armadura) {
  const std::string i = std::to_string(n);
  const std::string base_muros = base + i + "m";
  std::string cabecera;
  escribe_mensaje_menu("leyendo muro " + i);

  // The geometry source is this wall's own: an imported wall is not drawn as a point-file one
  // because an earlier wall was. A wall without its geometry has nothing to draw: the run stops
  // after the check's warning. An imported wall is drawn from its geometry table, which an
  // earlier import may have left.
  muro.desde_archivo_punto = false;
  // The footing question is asked once a wall: by the 3D drawing, whose answer the sections take.
  muro.zapata_preguntada = false;
  const bool hay_geometria =
      existe_archivo(base_muros + ".geo") || existe_archivo(archivo_tabla_muro(n));
  if (pregunta_archivo(
          "Quieres hacer el muro = " + i + " a partir del programa MUROS, ARCHIVO *.GEO?",
          hay_geometria)) {
    cabecera.clear();
    if (hay_archivo(base_muros, ".geo")) {
      lee_paso(cabecera, [&] {
        std::string base_listados = base_muros;
        importa_geometria_muros(base_listados, n, muro, cabecera);
      });
    } else if (!existe_archivo(archivo_tabla_muro(n))) {
      detiene_programa("muro " + i + ": no existe " + ruta_pantalla(base_muros + ".geo") +
                       ", que escribe el programa de muros");
    }
  } else {
    cabecera = "**GEOMETRIA_MUROS";
    if (!hay_bloque(cabecera)) detiene_sin_bloque(cabecera, "la geometría del muro " + i);
    lee_paso(cabecera, [&] { lee_geometria_muro(n, muro, cabecera); });
    muro.desde_archivo_punto = true;
  }

  if (pregunta_archivo(
          "Quieres hacer el armado según el criterio propuesto, ARCHIVO *.PRA? En el muro" + i,
          existe_archivo(base_muros + ".pra"))) {
    cabecera.clear();
    if (hay_archivo(base_muros, ".pra"))
      lee_paso(cabecera,
               [&] { lee_armadura_pra(base_muros, n, cantidad, cabecera, armadura); });
  } else {
    cabecera = "**ASIGNACION_ARMADURA_TIPO_A_MURO";
    if (hay_bloque(cabecera)) {
      const std::string cimentacion = muro.muros[n].cimentacion;
      lee_paso(cabecera,
               [&] { lee_asignacion_armadura_muro(n, cimentacion, armadura, cabecera); });
    }
  }

  cabecera = "**RECUBRIMIENTO";
  if (hay_bloque(cabecera))
    lee_paso(cabecera, [&] {
      lee_recubrimiento_cabecera(cantidad, cabecera, [&](int k, double r) {
        armadura.armadura[k].recubrimiento = r;
      });
    });

  escribe_mensaje_menu("Creando,*.dxf");
  escribe_mensaje_menu("Creando,*.a");
  const bool izquierdo = modo_muro_izquierdo(modo);
  ArchivosLado a;
  // A file that cannot be created ends the run (its first write would): the wall's files made so
  // far are gone already, and the files of earlier walls go with the run's.
  if (!crea_archivos(a, base, n, modo))
    detiene_programa("muro " + i + ": no se puede crear " + ruta_pantalla(a.fallido) + " (" +
                     causa_error_es(a.codigo_fallido) + ")");

  // The schedule-table origin handed to the builders, which do not read it.
  double x_cuadro = 0.0, y_cuadro = 0.0;
  try {
    limpia_tabla_puntos();
    if (izquierdo) {
      if (modo_muro_3d(modo)) {
        crea_muro_izquierdo_3d(a.f3d, a.fa, AtributosDXF, tabla_puntos_muro, x_cuadro, y_cuadro, n,
                               muro, armadura);
        muro.zapata_preguntada = true;
      }
      escribe_puntos_pto_izq(base, carpeta_planos, tabla_puntos_muro, n);
      if (modo_muro_2d(modo))
        dibuja_secciones_muro_izq(a.f2d, a.fa, AtributosDXF, tabla_puntos_muro, x_cuadro,
                                  y_cuadro, n, muro, armadura, modo);
      escribe_puntos_pto_izq(base, carpeta_planos, tabla_puntos_muro, n);
    } else {
      if (modo_muro_3d(modo)) {
        crea_muro_derecho_3d(a.f3d, a.fa, AtributosDXF, tabla_puntos_muro, x_cuadro, y_cuadro, n,
                             muro, armadura);
        muro.zapata_preguntada = true;
      }
      escribe_puntos_pto_der(base, carpeta_planos, tabla_puntos_muro, n);
      if (modo_muro_2d(modo))
        dibuja_secciones_muro_der(a.f2d, a.fa, AtributosDXF, tabla_puntos_muro, x_cuadro,
                                  y_cuadro, n, muro, armadura, modo);
      escribe_puntos_pto_der(base, carpeta_planos, tabla_puntos_muro, n);
    }
    a.f3d.cierra();
    a.f2d.cierra();
    a.fa.cierra();
  } catch (...) {
    // A wall that stopped halfway leaves no entity file to be taken for a whole one.
    a.cierra_todo();
    a.borra_entidades();
    throw;
  }

  ensambla_dxf_muros_estribo(n, modo);
}

}  // namespace

void crea_muros_estribo(const std::string& base, const std::string& /*carpeta_proyecto*/,
                        const std::string& /*texto*/, const std::string& carpeta_planos,
                        int modo) {
  if (!modo_muro_izquierdo(modo) && !modo_muro_derecho(modo)) return;
  // The count is this run's own: a point file without **ESTRIBOS ends the run.
  int cantidad = 0;
  std::string cabecera = "**ESTRIBOS";
  if (!hay_bloque(cabecera)) detiene_sin_bloque(cabecera, "el número de muros");
  lee_paso(cabecera, [&] { lee_cantidad_muros(cantidad, cabecera); });
  // A count out of 1..50 (the records hold 50 walls) ends the run; below 1 the reader has told it
  // already. The block the abutments read holds the abutment count alone: the walls need their
  // count on the line after it.
  if (cantidad > kMaxMurosEstribo)
    ui::servicios().dialogo_mensaje("Error la cantidad de Muros es INCORRECTO ,cabecera **Estribos",
                                    ui::TipoMensaje::mtError, ui::mbCancel);
  if (cantidad < 1 || cantidad > kMaxMurosEstribo)
    detiene_programa("la segunda línea de **ESTRIBOS en " + ruta_pantalla(ArchivoDatos) +
                     " debe dar el número de muros, de 1 a " + std::to_string(kMaxMurosEstribo) +
                     " (la primera da el de estribos)");

  // Both records start at zero; they are large, so they live on the heap.
  auto muro = std::make_unique<MURO>();
  auto armadura = std::make_unique<MURO_armadura>();
  // A run that fails once it has begun to write leaves the files of an earlier run as they were.
  const ResguardoSalidasPlanos resguardo(salidas_muros(base, cantidad, modo),
                                         {carpeta_med_muros()});
  int dibujados = 0;
  for (int n = 1; n <= cantidad; ++n) {
    if (!pregunta("Quieres hacer el muro = " + std::to_string(n))) continue;
    haz_muro(n, cantidad, modo, base, carpeta_planos, *muro, *armadura);
    ++dibujados;
  }
  // One closing message for the run, once every wall asked for is drawn (a wall that failed has
  // ended the run before it). (Each wall used to close with its own box.)
  if (dibujados > 0)
    ui::servicios().dialogo_mensaje("Se ha concluido satisfactoriamente",
                                    ui::TipoMensaje::mtInformation, ui::mbYes);
}

void instala_programa_muros() {
  instala_pasos_armadura_muros();
  ConductoresPlanos.crea_muros_estribo = [](const std::string& base, const std::string& proyecto,
                                            const std::string& texto, const std::string& carpeta,
                                            int modo) {
    crea_muros_estribo(base, proyecto, texto, carpeta, modo);
  };
}
