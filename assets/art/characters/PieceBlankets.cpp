/*
 * Packs each blanket into two sheets, moves under its own name and reactions under that name
 * followed by 2.
 */
#include "art/characters/PieceAnimations.h"

void art::describe(const Package& package)
{
    const Folder folder = package.shared("Chracter/");
    for (const std::string blanket : kBlanketNames) {
        folder.addSheet(blanket, pieceFrames(blanket, pieceMoves(), blanketLayer(blanket)));
        folder.addSheet(blanket + '2', pieceFrames(blanket, pieceReactions(), blanketLayer(blanket)));
    }
}
