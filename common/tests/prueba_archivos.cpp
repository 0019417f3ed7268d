// Text-file helpers, listing files, path and folder helpers, settings files and file search.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace fs = std::filesystem;

namespace {

// Names of the regular files of a host folder.
std::set<std::string> ficheros_de(const fs::path& carpeta) {
  std::set<std::string> r;
  // A folder that is not there gives an empty set, where directory_iterator would throw, so a test
  // can compare it with an empty set directly.
  if (!fs::is_directory(carpeta)) return r;
  // Only this level is looked at and subfolders are skipped. The set sorts the names, so
  // comparisons do not depend on the order in which the disk returns them.
  for (const auto& e : fs::directory_iterator(carpeta))
    if (e.is_regular_file()) r.insert(e.path().filename().string());
  return r;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// General family

class ArchivosGenerales : public PruebaConCarpeta {};

// The general openers report a failure and return: the caller has to look at abierto(), since no
// exception tells it that the file stayed closed.
TEST_F(ArchivosGenerales, AbreLecturaInformaYDejaCerradoSinHalt) {
  TArchivoTexto f;
  abre_lectura(f, "falta.txt");
  EXPECT_FALSE(f.abierto());
  ASSERT_EQ(avisos().avisos.size(), 1u);
  EXPECT_EQ(avisos().avisos[0],
            (Aviso{TipoAviso::ErrorOk,
                   "Error 2 (no existe el fichero) en la apertura del fichero falta.txt"}));
  // Composing the notice consumed the code, so the next file operation does not find the 2 again.
  EXPECT_EQ(error_es_pendiente(), 0);

  // An error left pending earlier is cleared without a message before opening.
  escribe_bytes("hay.txt", "uno\r\n");
  avisos_registrados().limpia();
  // Plants code 5 as if an earlier operation had failed. Opening must drop it; otherwise the good
  // opening below would be reported as a failure.
  fija_error_es(5);
  abre_lectura(f, "hay.txt");
  EXPECT_TRUE(f.abierto());
  EXPECT_EQ(f.lee_linea(), "uno");
  EXPECT_TRUE(avisos().avisos.empty());
}

// The two writers report differently: a failed creation gives an ErrorOk notice, a failed append a
// Mensaje one. Both leave the file closed and go on. Code 3 means the folder is missing, code 2
// that only the file is.
TEST_F(ArchivosGenerales, CreaYAnadeInformanConSusTextos) {
  TArchivoTexto f;
  crea_archivo(f, "no_hay\\nuevo.txt");
  EXPECT_FALSE(f.abierto());
  abre_anadir(f, "no_hay.txt");
  EXPECT_FALSE(f.abierto());
  EXPECT_EQ(
      avisos().avisos,
      (std::vector<Aviso>{
          {TipoAviso::ErrorOk, "Error numero 3 (no existe la carpeta) en la creación del fichero " +
                                   ruta_pantalla("no_hay\\nuevo.txt")},
          {TipoAviso::Mensaje,
           "Error numero 2 (no existe el fichero) al añadir al fichero no_hay.txt"}}));

  // A full name in the system's form is shown as the host writes it.
  avisos_registrados().limpia();
  // sistema() gives the name with backslashes, while the notice is expected to hold host()'s form
  // of the same path.
  abre_lectura(f, sistema("no_hay\\falta.txt"));
  EXPECT_EQ(avisos().textos(),
            std::vector<std::string>{"Error 3 (no existe la carpeta) en la apertura del fichero " +
                                     host("no_hay/falta.txt").string()});

  // Creating clears an earlier pending error; appending writes at the end.
  avisos_registrados().limpia();
  fija_error_es(5);
  crea_archivo(f, "a.txt");
  f.escribe_linea("uno");
  f.cierra();
  abre_anadir(f, "a.txt");
  f.escribe_linea("dos");
  f.cierra();
  EXPECT_TRUE(avisos().avisos.empty());
  EXPECT_EQ(lee_bytes("a.txt"), "uno\r\ndos\r\n");
}

TEST_F(ArchivosGenerales, ExisteArchivo) {
  escribe_bytes("hay.txt", "x");
  fs::create_directories(host("carpeta"));
  EXPECT_TRUE(existe_archivo("hay.txt"));
  // The file on disk is hay.txt: the lookup ignores case even though the host's file system may
  // not.
  EXPECT_TRUE(existe_archivo(sistema("HAY.TXT")));
  EXPECT_FALSE(existe_archivo("falta.txt"));
  EXPECT_FALSE(existe_archivo("carpeta"));
  // The negative answers above must leave no code behind, or a later opening that checks for
  // pending errors would stop on it.
  EXPECT_EQ(error_es_pendiente(), 0);
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(ArchivosGenerales, CopiaCadaLineaConCrLf) {
  // Windows-1252 bytes kept, a bare LF and a last line without a break end in CR LF.
  escribe_bytes("origen.txt", "L\xEDnea 1\r\n\r\ndos\ntres");
  copia_archivo("origen.txt", "destino.txt");
  EXPECT_EQ(lee_bytes("destino.txt"), "L\xEDnea 1\r\n\r\ndos\r\ntres\r\n");
  EXPECT_TRUE(avisos().avisos.empty());

  // The same name does nothing (not even for a missing file).
  copia_archivo("origen.txt", "origen.txt");
  // Had the file been copied onto itself, the bare LF would have become CR LF and the last line
  // would have gained a break. The unchanged bytes show that it was never rewritten.
  EXPECT_EQ(lee_bytes("origen.txt"), "L\xEDnea 1\r\n\r\ndos\ntres");
  copia_archivo("falta.txt", "falta.txt");
  EXPECT_TRUE(avisos().avisos.empty());
}

// The source has to be opened before the target is created, because creating a file empties it.
// With the order reversed, a missing source would cost the caller the contents of destino.txt and
// leave an empty otro.txt.
TEST_F(ArchivosGenerales, CopiaSinOrigenNoTocaElDestino) {
  escribe_bytes("destino.txt", "valioso\r\n");
  EXPECT_NO_THROW(copia_archivo("falta.txt", "destino.txt"));
  EXPECT_NO_THROW(copia_archivo("falta.txt", "otro.txt"));
  EXPECT_EQ(lee_bytes("destino.txt"), "valioso\r\n");
  EXPECT_FALSE(fs::exists(host("otro.txt")));
  // One notice for each of the two calls: the failed opening is the only thing reported, with
  // nothing about the target.
  EXPECT_EQ(avisos().textos(),
            (std::vector<std::string>{
                "Error 2 (no existe el fichero) en la apertura del fichero falta.txt",
                "Error 2 (no existe el fichero) en la apertura del fichero falta.txt"}));
}

// Writing only what changes: a target that holds the bytes the copy would write keeps its time of
// change (set an hour back: a write would move it), whatever form its source has; one that differs
// is written as copia_archivo writes it; one that cannot be made is reported once and the caller
// goes on. An ini value written again the same leaves its file as it was too.
TEST_F(ArchivosGenerales, SoloSeEscribeLoQueCambia) {
  // Returns the time read back from the disk and not the computed one, so the later comparison is
  // free of any rounding by the file system. A whole hour also keeps a rewrite visible when file
  // times are coarse.
  const auto atrasa = [this](const std::string& nombre) {
    fs::last_write_time(host(nombre), fs::last_write_time(host(nombre)) - std::chrono::hours(1));
    return fs::last_write_time(host(nombre));
  };
  // Each case gives the bytes of both files and whether a write is due. What counts is the text as
  // it would be written: "L\xC3\xADnea 1\ndos" becomes "L\xEDnea 1\r\ndos\r\n", equal to the
  // target, so nothing is written. In the third case the target lacks only the final CR LF, and
  // that is enough to write it.
  const struct {
    std::string origen, destino;  // bytes
    bool escrito;
  } casos[] = {
      {"L\xEDnea 1\r\ndos\r\n", "L\xEDnea 1\r\ndos\r\n", false},
      // the same text as LF lines, as UTF-8, without its last break: the same bytes written
      {"L\xC3\xADnea 1\ndos", "L\xEDnea 1\r\ndos\r\n", false},
      {"L\xEDnea 1\r\ndos\r\n", "L\xEDnea 1\r\ndos", true},
      {"L\xEDnea 1\r\ndos\r\n", "L\xEDnea 1\r\ndos\r\n\r\n", true},
      {"", "x\r\n", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.destino);
    escribe_bytes("origen.txt", c.origen);
    escribe_bytes("destino.txt", c.destino);
    const auto antes = atrasa("destino.txt");
    // The result must agree with what happened on disk, so the returned value and the file's time
    // are checked against the same flag.
    EXPECT_EQ(copia_archivo_si_cambia("origen.txt", "destino.txt"), c.escrito);
    EXPECT_EQ(fs::last_write_time(host("destino.txt")) != antes, c.escrito);
    // The plain copy serves as the reference: written or skipped, the target must end with the
    // bytes copia_archivo would have produced.
    copia_archivo("origen.txt", "copia.txt");
    EXPECT_EQ(lee_bytes("destino.txt"), lee_bytes("copia.txt"));
  }
  // The last case left origen.txt empty. A missing target still counts as a change, so an empty
  // file is created instead of being taken as equal to nothing.
  EXPECT_TRUE(copia_archivo_si_cambia("origen.txt", "nuevo.txt"));
  EXPECT_EQ(lee_bytes("nuevo.txt"), "");
  EXPECT_TRUE(avisos().avisos.empty());

  // A target that cannot be made: reported by its creation, nothing thrown, nothing pending.
  EXPECT_FALSE(copia_archivo_si_cambia("origen.txt", sistema("falta\\destino.txt")));
  EXPECT_EQ(avisos().textos(),
            (std::vector<std::string>{"Error numero 3 (" + causa_error_es(3) +
                                      ") en la creación del fichero " +
                                      ruta_pantalla(sistema("falta\\destino.txt"))}));
  EXPECT_EQ(error_es_pendiente(), 0);

  escribe_ini(sistema("a.ini"), "Data", "Path", "\\obras\\");
  const auto antes = atrasa("a.ini");
  // Section and key differ from the first call only in case. They must match the existing entry,
  // since adding a second one would change the file and its time.
  escribe_ini(sistema("a.ini"), "data", "PATH", "\\obras\\");
  EXPECT_EQ(fs::last_write_time(host("a.ini")), antes);
  escribe_ini(sistema("a.ini"), "Data", "Path", "\\otras\\");
  EXPECT_EQ(lee_ini(sistema("a.ini"), "Data", "Path"), "\\otras\\");
}

// ---------------------------------------------------------------------------------------------
// Listing family

class ArchivosListado : public PruebaConCarpeta {
 protected:
  // The listing folder is CarpetaListado + TituloObra + ".ZIR", so CarpetaListado must carry its
  // closing backslash. The P1.ZIR folder is made here because creating a listing file does not
  // make it: a missing one is an error, as FallosInformanYDetienen checks with P2.
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    CarpetaListado = sistema() + "\\";
    TituloObra = "P1";
    listado_ = sistema("P1.ZIR") + "\\";
    fs::create_directories(host("P1.ZIR"));
  }
  std::string listado_;
};

TEST_F(ArchivosListado, ColocacionDeNombres) {
  const std::string ruta_completa = sistema("DATOS.TXT");
  struct Caso {
    std::string nombre;
    bool al_escribir, al_leer;
  };
  // For each name, whether writing and reading place it in the listing folder. Names of up to 12
  // characters go there, apart from listed exceptions, and reading has more exceptions than
  // writing: ZIR.RTF is written into the listing folder but read from the name as given. Length is
  // counted in characters, so "ÁBCDEFGH.TXT" fits although its UTF-8 form takes 13 bytes.
  const std::vector<Caso> casos = {
      {"ZIR.E01", true, true},
      {"ABCDEFGH.TXT", true, true},    // 12 characters
      {"ABCDEFGHI.TXT", false, false},  // 13 characters
      {"ÁBCDEFGH.TXT", true, true},    // 12 characters, 13 bytes
      {"ZIR.OPC", false, false},
      {"LSTEH.CPA", false, false},
      {"LSTEC.CPA", false, false},
      {"OTRO.CPA", true, false},
      {"DESCASCI.ZIR", true, false},
      {"ZIR.RTF", true, false},
      {"MEMORIA.TXT", true, false},
      {"memoria.txt", true, false},
      {"Memoria.txt", true, true},  // comparisons keep case
      {"zir.opc", true, true},
      {"ZIRDATOS.TXT", true, false},
      {ruta_completa, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A name that is not placed must come back untouched, not merely outside the listing folder.
    EXPECT_EQ(coloca_nombre_listado_escritura(c.nombre),
              c.al_escribir ? listado_ + c.nombre : c.nombre);
    EXPECT_EQ(coloca_nombre_listado_lectura(c.nombre), c.al_leer ? listado_ + c.nombre : c.nombre);
  }
}

// Writing, appending and reading must resolve ZIR.E01 to the same place; otherwise the append
// would fail on a missing file or the reading would find other text.
TEST_F(ArchivosListado, CreaLeeAnadeYVuelcaEnLaCarpetaDelListado) {
  TArchivoTexto f;
  crea_archivo_zir(f, "ZIR.E01");
  f.escribe_linea("primera");
  f.cierra();
  abre_anadir_zir(f, "ZIR.E01");
  f.escribe_linea("segunda");
  f.cierra();
  EXPECT_EQ(lee_bytes("P1.ZIR/ZIR.E01"), "primera\r\nsegunda\r\n");

  // A full path and a project data name are created where named.
  crea_archivo_zir(f, sistema("DATOS.TXT"));
  f.cierra();
  crea_archivo_zir(f, "LSTEH.CPA");
  f.cierra();
  EXPECT_TRUE(fs::exists(host("DATOS.TXT")));
  EXPECT_TRUE(fs::exists(host("LSTEH.CPA")));

  abre_lectura_zir(f, "ZIR.E01");
  EXPECT_EQ(f.lee_linea(), "primera");
  f.cierra();

  TArchivoTexto salida;
  crea_archivo(salida, "volcado.txt");
  salida.escribe_linea("cabeza");
  // The dump adds the lines of the listing file at the current position of an output that is
  // already open. It neither closes nor rewinds it, which is why "cola" can follow.
  vuelca_fichero_en_texto(salida, "ZIR.E01");
  EXPECT_TRUE(salida.abierto());
  salida.escribe_linea("cola");
  salida.cierra();
  EXPECT_EQ(lee_bytes("volcado.txt"), "cabeza\r\nprimera\r\nsegunda\r\ncola\r\n");
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(ArchivosListado, TrazaEnZirLog) {
  escribe_bytes("P1.ZIR/ZIR.E01", "x\r\n");
  escribe_bytes("LSTEH.CPA", "y\r\n");
  TArchivoTexto f;
  abre_lectura_zir(f, "ZIR.E01");
  EXPECT_FALSE(fs::exists(host("ZIR.LOG")));  // tracing off

  // With the trace on, each opening for reading adds a line to ZIR.LOG, which lies directly in
  // CarpetaListado and not in P1.ZIR. The line holds the name as the caller gave it, not the
  // resolved path.
  TrazaZir = true;
  abre_lectura_zir(f, "ZIR.E01");
  EXPECT_EQ(lee_bytes("ZIR.LOG"), "Abriendo archivo ZIR.E01...\r\n");
  abre_lectura_zir(f, "LSTEH.CPA");
  // Writing the trace must not disturb the file being opened: f still reads the requested file.
  EXPECT_EQ(f.lee_linea(), "y");
  EXPECT_EQ(lee_bytes("ZIR.LOG"),
            "Abriendo archivo ZIR.E01...\r\nAbriendo archivo LSTEH.CPA...\r\n");
  EXPECT_TRUE(avisos().avisos.empty());
}

// Unlike the general family, these openers stop the run: each failure gives exactly one notice and
// then throws Detencion. The wording tells whether the error was found before the operation or
// came from it.
TEST_F(ArchivosListado, FallosInformanYDetienen) {
  struct Caso {
    std::string descripcion;
    std::function<void()> accion;
    Aviso esperado;
  };
  escribe_bytes("P1.ZIR/ZIR.E01", "x\r\n");
  TArchivoTexto f;
  // The actions capture f by reference and share it. That works because each of them fails, so f
  // is closed again when the next case starts.
  const std::vector<Caso> casos = {
      {"lectura de un fichero que falta",
       [&] { abre_lectura_zir(f, "ZIR.E99"); },
       {TipoAviso::ErrorOk, "Error 2 (no existe el fichero) en la apertura del fichero ZIR.E99"}},
      {"lectura con un error pendiente",
       [&] {
         // ZIR.E01 exists and could be opened; it is the code left by something earlier that
         // halts. abre_lectura would have cleared the same code silently.
         fija_error_es(103);
         abre_lectura_zir(f, "ZIR.E01");
       },
       {TipoAviso::Mensaje,
        "Error numero 103 (fichero no abierto) antes de abrir el fichero ZIR.E01"}},
      {"traza en una carpeta que falta",
       [&] {
         // The listing folder does not exist, so the trace cannot be written. Its code 3 is met by
         // the check made before opening, hence "antes de abrir" in the message although the named
         // file is not the one that failed.
         TrazaZir = true;
         CarpetaListado = sistema("no_hay") + "\\";
         abre_lectura_zir(f, "ZIR.E01");
       },
       {TipoAviso::Mensaje,
        "Error numero 3 (no existe la carpeta) antes de abrir el fichero ZIR.E01"}},
      {"añadir a un fichero que falta",
       [&] { abre_anadir_zir(f, "ZIR.E02"); },
       {TipoAviso::Mensaje, "Error numero 2 (no existe el fichero) al añadir al fichero ZIR.E02"}},
      {"creación con un error pendiente",
       [&] {
         fija_error_es(5);
         crea_archivo_zir(f, "ZIR.E03");
       },
       {TipoAviso::Mensaje,
        "Error numero 5 (acceso denegado) antes de la creación del fichero ZIR.E03"}},
      {"creación sin carpeta del listado",
       [&] {
         // The new title moves the listing folder to P2.ZIR, which nobody has made, so the
         // creation itself fails with 3.
         TituloObra = "P2";
         crea_archivo_zir(f, "ZIR.E03");
       },
       {TipoAviso::ErrorOk,
        "Error numero 3 (no existe la carpeta) en la creación del fichero ZIR.E03"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descripcion);
    avisos_registrados().limpia();
    // Reading the code clears it. This and the three assignments below undo what the previous case
    // changed, so the cases do not depend on their order.
    resultado_es();
    TrazaZir = false;
    CarpetaListado = sistema() + "\\";
    TituloObra = "P1";
    EXPECT_THROW(c.accion(), Detencion);
    EXPECT_EQ(avisos().avisos, std::vector<Aviso>{c.esperado});
    EXPECT_FALSE(f.abierto());
  }
}

// The query drops an earlier code even when the file is found. A caller that asks first and then
// uses abre_lectura_zir will therefore not halt on an old error.
TEST_F(ArchivosListado, ExisteArchivoZirLimpiaElErrorPendiente) {
  escribe_bytes("hay.txt", "x");
  fs::create_directories(host("carpeta"));
  fija_error_es(5);
  EXPECT_TRUE(existe_archivo_zir("hay.txt"));
  EXPECT_EQ(error_es_pendiente(), 0);
  EXPECT_FALSE(existe_archivo_zir("falta.txt"));
  EXPECT_FALSE(existe_archivo_zir("carpeta"));
  EXPECT_EQ(error_es_pendiente(), 0);
}

TEST_F(ArchivosListado, CopiaZir) {
  escribe_bytes("P1.ZIR/ZIR.E01", "uno\r\ndos");
  // Each name is placed on its own: the source is found in P1.ZIR, while the full path of the
  // target is used as it stands. The last line, which has no break, gains its CR LF.
  copia_archivo_zir("ZIR.E01", sistema("COPIA.DES"));
  EXPECT_EQ(lee_bytes("COPIA.DES"), "uno\r\ndos\r\n");

  // The same name does nothing; a missing source halts and leaves the target as it was.
  copia_archivo_zir("ZIR.E99", "ZIR.E99");
  EXPECT_TRUE(avisos().avisos.empty());
  EXPECT_THROW(copia_archivo_zir("ZIR.E99", sistema("COPIA.DES")), Detencion);
  EXPECT_EQ(
      avisos().avisos,
      (std::vector<Aviso>{{TipoAviso::ErrorOk,
                           "Error 2 (no existe el fichero) en la apertura del fichero ZIR.E99"}}));
  EXPECT_EQ(lee_bytes("COPIA.DES"), "uno\r\ndos\r\n");
}

// ---------------------------------------------------------------------------------------------
// Paths and folders

class ArchivosCarpetas : public PruebaConCarpeta {};

// The folder keeps its final backslash, so folder + file gives back the original path. A name
// without a folder gives an empty folder.
TEST_F(ArchivosCarpetas, SeparaRutaArchivo) {
  struct Caso {
    std::string ruta, archivo, carpeta;
  };
  const std::vector<Caso> casos = {
      {"D:\\OBRAS\\P1.CPA", "P1.CPA", "D:\\OBRAS\\"},
      {"P1.CPA", "P1.CPA", ""},
      {"\\tmp\\obra\\P1.CPA", "P1.CPA", "\\tmp\\obra\\"},
      {"", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ruta);
    // The "?" values show that both outputs are overwritten, even when the result is empty, and
    // that nothing is left from the caller's earlier contents.
    std::string archivo = "?", carpeta = "?";
    separa_ruta_archivo(c.ruta, archivo, carpeta);
    EXPECT_EQ(archivo, c.archivo);
    EXPECT_EQ(carpeta, c.carpeta);
  }
}

TEST_F(ArchivosCarpetas, CreaRutaCarpetas) {
  fs::create_directories(host("A"));
  // A stale code must neither stop the creation nor survive it. Only B and C are missing, so
  // levels that already exist have to be passed over without an error.
  fija_error_es(5);
  crea_ruta_carpetas(sistema("A\\B\\C"));
  EXPECT_TRUE(fs::is_directory(host("A/B/C")));
  crea_ruta_carpetas(sistema("A\\B\\C"));  // all there already: quietly nothing
  EXPECT_EQ(error_es_pendiente(), 0);
  EXPECT_TRUE(avisos().avisos.empty());
}

class ArchivosMateriales : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    // CarpetaPrograma has no closing backslash, unlike the work folder, which is passed with one.
    // Swapping the two conventions would give a wrong path.
    CarpetaPrograma = sistema("PROG");
    // Each template holds its own name as text, so a test can tell from the contents of a copy
    // which template it came from.
    for (const char* nombre : {"HA-25.MAT", "HA-30.MAT", "HA-35.MAT", "HA-40.MAT", "HA-45.MAT",
                               "HA-50.MAT", "B-400-S.MAT", "B-500-S.MAT", "LinealHormLosa.MAT",
                               "LinealHormViga.MAT", "Lineal200GPa.MAT", "Lineal200GPaAcero.MAT"})
      escribe_bytes(std::string("PROG/Materiales/") + nombre, std::string(nombre) + "\r\n");
    // "ficticio.MAT" is missing from the templates.
  }
};

TEST_F(ArchivosMateriales, CreaCarpetasTrabajo) {
  fs::create_directories(host("OBRA"));
  // The last part of BaseObra names the project's own folder, OBRA/P1, which is made beside the
  // three fixed ones.
  BaseObra = sistema("OBRA\\P1");
  crea_carpetas_trabajo(sistema("OBRA") + "\\");
  for (const char* carpeta : {"OBRA/P1", "OBRA/Secciones", "OBRA/Materiales", "OBRA/Resultados"})
    EXPECT_TRUE(fs::is_directory(host(carpeta))) << carpeta;
  // The expected set is taken from the templates really present, so it leaves out ficticio.MAT and
  // would also show an empty copy of it as an extra name.
  std::set<std::string> esperados = ficheros_de(host("PROG/Materiales"));
  EXPECT_EQ(ficheros_de(host("OBRA/Materiales")), esperados);
  EXPECT_EQ(lee_bytes("OBRA/Materiales/B-500-S.MAT"), "B-500-S.MAT\r\n");
  // The missing template is reported, leaves no empty copy and the copying goes on after it.
  EXPECT_EQ(avisos().textos(), std::vector<std::string>{
                                   "Error 2 (no existe el fichero) en la apertura del fichero " +
                                   ruta_pantalla(CarpetaPrograma + "\\Materiales\\ficticio.MAT")});

  // A second run over existing folders is quiet apart from the same missing template.
  avisos_registrados().limpia();
  crea_carpetas_trabajo(sistema("OBRA") + "\\");
  EXPECT_EQ(avisos().avisos.size(), 1u);
}

TEST_F(ArchivosMateriales, CopiaMaterialesPorLetras) {
  // Completes the set of templates, so that choosing all of them, or those beginning with f, gives
  // no notice.
  escribe_bytes("PROG/Materiales/ficticio.MAT", "f\r\n");
  struct Caso {
    std::string letras;
    std::set<std::string> copiados;
  };
  const std::set<std::string> todos = ficheros_de(host("PROG/Materiales"));
  // Each letter selects the templates whose name begins with it, and no letters at all means all
  // of them. Case counts: "HB" takes the six HA and the two B files, "fL" takes ficticio and the
  // four Lineal ones, and "hb" takes none.
  const std::vector<Caso> casos = {
      {"", todos},
      {"HB",
       {"HA-25.MAT", "HA-30.MAT", "HA-35.MAT", "HA-40.MAT", "HA-45.MAT", "HA-50.MAT",
        "B-400-S.MAT", "B-500-S.MAT"}},
      {"fL",
       {"ficticio.MAT", "LinealHormLosa.MAT", "LinealHormViga.MAT", "Lineal200GPa.MAT",
        "Lineal200GPaAcero.MAT"}},
      {"hb", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.letras);
    // Starts from an empty folder, as copies left by the previous case would otherwise be counted
    // in this one.
    fs::remove_all(host("TRABAJO"));
    fs::create_directories(host("TRABAJO/Materiales"));
    copia_materiales(sistema("TRABAJO") + "\\", c.letras);
    EXPECT_EQ(ficheros_de(host("TRABAJO/Materiales")), c.copiados);
  }
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(ArchivosMateriales, MaterialFicticio) {
  fs::create_directories(host("OBRA/Materiales"));
  crea_material_ficticio(sistema("OBRA") + "\\", CarpetaPrograma);
  // The contents show that DUMMY.MAT is a copy of the HA-25.MAT template under another name.
  EXPECT_EQ(lee_bytes("OBRA/Materiales/DUMMY.MAT"), "HA-25.MAT\r\n");
}

// ---------------------------------------------------------------------------------------------
// Executable and settings files

class ArchivosIni : public PruebaConCarpeta {};

// The path comes in the system's form, from the root with backslashes, and must lead back through
// ruta_host to the running program. /proc/self/exe makes this check specific to Linux.
TEST_F(ArchivosIni, RutaEjecutable) {
  const std::string ruta = obten_ruta_ejecutable();
  EXPECT_EQ(ruta.substr(0, 1), "\\");
  EXPECT_TRUE(existe_fichero(ruta));
  EXPECT_EQ(ruta_host(ruta), fs::canonical("/proc/self/exe"));
}

TEST_F(ArchivosIni, LeeYEscribeJuntoAlEjecutableOEnLaRutaDada) {
  // A bare name lies beside the executable.
  const std::string nombre = "prueba_archivos_" + std::to_string(::getpid()) + ".ini";
  // This file falls outside the test's own folder. The process number in its name keeps
  // simultaneous runs apart, and it has to be removed by hand below.
  const fs::path junto = fs::canonical("/proc/self/exe").parent_path() / nombre;
  escribe_ini(nombre, "General", "Clave", "beside");
  EXPECT_TRUE(fs::exists(junto));
  EXPECT_EQ(lee_ini(nombre, "GENERAL", "clave"), "beside");
  fs::remove(junto);

  // Drive paths, network paths and paths from the root are used where they say.
  const std::vector<std::string> dadas = {"D:" + sistema("a.ini"), "\\" + sistema("b.ini"),
                                          sistema("c.ini")};
  for (const std::string& dada : dadas) {
    SCOPED_TRACE(dada);
    escribe_ini(dada, "Aceros", "S275", "275|430|0.3");
    EXPECT_EQ(lee_ini(dada, "Aceros", "S275"), "275|430|0.3");
    // A missing key and a missing section both give an empty text, so the caller cannot tell them
    // from a key stored with no value.
    EXPECT_EQ(lee_ini(dada, "Aceros", "S355"), "");
    EXPECT_EQ(lee_ini(dada, "Otra", "S275"), "");
  }
  // The three forms end in the test's folder: the drive letter and the doubled leading backslash
  // do not change where the file lies on the host.
  EXPECT_EQ(ficheros_de(carpeta_), (std::set<std::string>{"a.ini", "b.ini", "c.ini"}));
  EXPECT_FALSE(fs::exists(junto.parent_path() / "a.ini"));
}

TEST_F(ArchivosIni, LeeListaIni) {
  const std::string ini = sistema("listas.ini");
  escribe_ini(ini, "S", "tres", "275|430|0.3");
  escribe_ini(ini, "S", "huecos", "a||b|");
  escribe_ini(ini, "S", "uno", "solo");
  EXPECT_EQ(lee_lista_ini(ini, "S", "tres", "|"), (TListaTextos{"275", "430", "0.3"}));
  // An empty item between two separators is kept, but the separator at the end opens no further
  // item: "a||b|" gives three texts, not four.
  EXPECT_EQ(lee_lista_ini(ini, "S", "huecos", "|"), (TListaTextos{"a", "", "b"}));
  EXPECT_EQ(lee_lista_ini(ini, "S", "uno", "|"), (TListaTextos{"solo"}));
  // A missing key gives a list with no items, not a list with one empty text.
  EXPECT_TRUE(lee_lista_ini(ini, "S", "falta", "|").empty());
}

// ---------------------------------------------------------------------------------------------
// Recursive file search

class ArchivosBusqueda : public PruebaConCarpeta {
 protected:
  // The tree has matching files at three depths, and d.TXT in capitals shows that the mask "*.txt"
  // ignores case.
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    escribe_bytes("D/a.txt", "");
    escribe_bytes("D/b.dat", "");
    escribe_bytes("D/Sub/c.txt", "");
    escribe_bytes("D/Sub/Hondo/d.TXT", "");
    escribe_bytes("D/Sub/Hondo/e.dat", "");
  }
};

TEST_F(ArchivosBusqueda, PlanoYRecursivo) {
  TListaTextos lista;
  // The last two arguments ask for full paths and for descending into subfolders. With both off,
  // only the top level is listed, and bare names come in capitals, whereas full paths keep the
  // case on disk.
  busca_archivos_recursivo(sistema("D"), "*.txt", faArchive, lista, false, false);
  EXPECT_EQ(lista, (TListaTextos{"A.TXT"}));
  // The search handles waiting messages while it runs, so code that calls it must expect other
  // handlers to run before it returns.
  EXPECT_GT(avisos_registrados().mensajes_procesados, 0);

  lista.clear();
  // The closing backslash on the folder must not appear twice in the results.
  busca_archivos_recursivo(sistema("D") + "\\", "*.txt", faArchive, lista, true, true);
  EXPECT_EQ(lista, (TListaTextos{sistema("D\\a.txt"), sistema("D\\Sub\\c.txt"),
                                 sistema("D\\Sub\\Hondo\\d.TXT")}));

  // Folders are listed when the filter asks for them, never "." and "..".
  lista.clear();
  busca_archivos_recursivo(sistema("D"), "*", faAnyFile, lista, false, true);
  // The order is part of the check: a folder's own entries come first, SUB among them, and only
  // then what lies inside SUB.
  EXPECT_EQ(lista, (TListaTextos{"A.TXT", "B.DAT", "SUB", "C.TXT", "HONDO", "D.TXT", "E.DAT"}));

  // A missing folder adds nothing.
  lista = {"antes"};
  // Results are added to the list and earlier items stay, which is why the tests above clear it
  // between searches.
  busca_archivos_recursivo(sistema("NoHay"), "*.*", faAnyFile, lista, true, true);
  EXPECT_EQ(lista, (TListaTextos{"antes"}));
}
