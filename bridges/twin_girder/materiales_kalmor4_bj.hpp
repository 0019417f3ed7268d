#pragma once
// The codes file of the external frame program, "INP/CODES/MATERIALS.DAT" in the job's folder
// of that program, and the small file helpers its input writers share.
//
// Job folder K4P = CarpetaKalmor + "/" + NombreObra + ".K4P", with "INP" and "INP/CODES" below.
//
// MATERIALS.DAT: seven head lines ("*NORM=EH" and six "*MATERIALNAMEHISTORY= <name>"), then one
// line per material code 0..9, fields separated by one tab:
//   MAT-<code>=<name>  <kind>  <grade>  E  G  <density>  <expansion>
// kind 1 concrete (grade "H" + trunc(fck), E = 10 Ec(fck), G = E / 2.4, "2500E-3", "1000E-8"),
// 2 reinforcing steel ("AEH500" when fy / 500 >= 10, else "AEH400"), 3 prestressing steel
// ("A1900"), 4 structural steel ("AE" + trunc(fy / 10)); steels E = 100 x modulus, G = E / 2.6,
// "7850E-3", "1200E-8". Codes 8 and 9 are the deck and bottom-slab concretes at infinite time:
// both moduli divided by 1 + chi phi. E and G are in the 23-character real form
// (formatea_cientifico). Values are taken from MaterialesBJ; the diaphragm and stiffener
// steels take the modulus of the structural steel.

#include <string>
#include <string_view>
#include <vector>

#include "bridges/twin_girder/datos_obra_bj.hpp"

// The material codes of the frame program's files (the parts of the section files).
constexpr int kMaterialLosaBJ = 0;              // deck concrete
constexpr int kMaterialArmaduraBJ = 1;          // reinforcing steel
constexpr int kMaterialArmaduraActivaBJ = 2;    // prestressing steel
constexpr int kMaterialAceroBJ = 3;             // structural steel
constexpr int kMaterialPilaBJ = 4;              // pier concrete
constexpr int kMaterialDiafragmaBJ = 5;         // diaphragm steel
constexpr int kMaterialLosaInferiorBJ = 6;      // bottom-slab concrete
constexpr int kMaterialRigidizadorBJ = 7;       // stiffener steel
constexpr int kMaterialLosaTinfBJ = 8;          // deck concrete at infinite time
constexpr int kMaterialLosaInferiorTinfBJ = 9;  // bottom-slab concrete at infinite time

// Name of material code 0..9 of the frame program's files; "" for any other code.
std::string nombre_material_k4_bj(int codigo);

// The job folder of the frame program: CarpetaKalmor + "/" + NombreObra + ".K4P".
std::string carpeta_k4p_bj();
// Makes K4P, K4P + "/INP" and K4P + "/INP/CODES" in this order; a folder that exists, or one
// that cannot be made, is passed over (a later create reports the failure).
void crea_carpetas_k4p_bj();
// Opens the existing file `ruta` (abre_lectura, whose message tells a missing file), reopens it
// for appending and writes `lineas`, each ended by CR LF; closes it. Appending to a file that
// could not be opened throws the I/O error of the text file, which ends the step. Kept by the
// step's AmbitoEscrituraK4BJ while one is alive.
void anade_lineas_k4_bj(const std::string& ruta, const std::vector<std::string>& lineas);
// One line, as anade_lineas_k4_bj; inside the scope a run of lines to the same file costs no
// look-up of the file: the writers of the frame program's files append a line at a time.
void anade_linea_k4_bj(const std::string& ruta, std::string_view linea);

// How a twin-girder step holds what it writes. While one is alive, the files made by
// crea_archivo_k4_bj and every line that anade_lineas_k4_bj, anade_linea_k4_bj or
// anade_fila_tabla_bj appends are kept in memory, and each file goes to the disk whole, or, for
// lines appended to a file that existed, in blocks: the bytes are those of the plain writers.
//  - a file made in the scope is created when it is written (vacia_archivos_k4_bj, or the scope's
//    end), by the path layer's writing threads (AmbitoEscriturasEnSegundoPlano, common/ruta.hpp)
//    while the step goes on; one whose folder is missing is created at once, with its message and
//    I/O error, as without the scope; a creation that fails on the thread is made again the plain
//    way at the next vacia_archivos_k4_bj, which shows the same message and ends the step with the
//    same I/O error (of the files made after it, those the threads had not written yet are not
//    written);
//  - lines appended to an existing file the scope did not make are appended at its end: a file
//    that gathers a large amount (the model's structure file and bar listing, a load case) hands
//    it to the writing threads in blocks of 64 KB as it grows, the rest when it is written; a
//    block the threads could not write ends the step at the next vacia_archivos_k4_bj with the
//    text file's write error (101); an append to a missing file is the plain one (its message
//    and I/O error), at once.
// When the scope ends (a halt included) everything it holds is written, so that what a step had
// written by then is on the disk as without the scope, for the run's clean-up to find. Reading
// such a file inside the scope reads it as last written: vacia_archivos_k4_bj first (the
// section-table readers do so themselves). A file the step makes again by other means
// (TArchivoTexto) must have nothing kept: the scope appends what it holds at the file's end. One
// scope at a time counts (opening one writes what an enclosing one kept).
class AmbitoEscrituraK4BJ {
 public:
  AmbitoEscrituraK4BJ();
  ~AmbitoEscrituraK4BJ();
  AmbitoEscrituraK4BJ(const AmbitoEscrituraK4BJ&) = delete;
  AmbitoEscrituraK4BJ& operator=(const AmbitoEscrituraK4BJ&) = delete;

  struct Archivos;

 private:
  Archivos* archivos_;
  Archivos* anterior_;
};

// Creates `ruta` with `lineas`, each ended by CR LF (crea_archivo: its message when it cannot be
// created, then the I/O error of the write); kept by the step's AmbitoEscrituraK4BJ.
void crea_archivo_k4_bj(const std::string& ruta, const std::vector<std::string>& lineas);
// Takes the lines for the scope: true for a file it holds or an existing one (the first append to
// it checks that it exists); false outside a scope and for a missing file, which the caller then
// appends to as without the scope (its messages and I/O error).
bool anade_lineas_en_memoria_k4_bj(const std::string& ruta, const std::vector<std::string>& lineas);
// Writes every file the scope holds and forgets them (nothing outside a scope), and waits until
// they are on the disk; with `solo_creados`, only the files made in the scope (the lines for
// existing files stay kept), handed to the writing threads without waiting. The I/O error of a
// file that could not be created (here or on a thread since the last call) ends the step from
// here. A step calls it once more before it says it is done.
void vacia_archivos_k4_bj(bool solo_creados = false);
// The files and batches the path layer's writing threads could not write since the last call:
// a file made the plain way again (its message, and the I/O error that ends the step), a batch
// of lines the text file's write error 101. Nothing when every one was written.
void rehace_escrituras_fallidas_k4_bj();
// True while the scope holds lines for `ruta` not yet written.
bool archivo_pendiente_k4_bj(const std::string& ruta);

// The 17 lines of MATERIALS.DAT for the record `m`, the Ec model and chi, phi.
std::vector<std::string> lineas_materiales_k4_bj(const MaterialesBJ& m, int modelo_ec,
                                                 double envejecimiento, double fluencia);

// Checks the structure type of ArchivoDatos (lee_tipo_de_puente; its text into `barra_estado`).
// A twin girder (type 4): reads `m` with lee_materiales_BJ, makes the folders and writes
// K4P + "/INP/CODES/MATERIALS.DAT". Any other type shows "Tipo de estructura no válida: Debe ser
// BIJACENA" and ends the step without writing the file (its moduli would come from no data).
void escribe_materiales_k4_bj(MaterialesBJ& m, int modelo_ec, std::string& barra_estado,
                              double envejecimiento, double fluencia);
