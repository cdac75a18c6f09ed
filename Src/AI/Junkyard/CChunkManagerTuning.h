#pragma once
// The scrap heap's tuning: where its parts start, how fast the heap, its
// goods, box, trumpet and fish move, and how many hits it takes, from the
// script's "chunk_params" table.
struct CChunkManagerTuning
{
	int chunkInitPosX = 16500;
	int goodsInitPosX = 16800;
	int goodsInitPosY = 1200;
	int magnetInitPosX = 16800;
	int magnetInitPosY = 1125;
	int springInitPosX = 16550;
	int springInitPosY = 1760;
	int goodsMoveSpeedX = 300;
	int goodsGravityY = 2000;
	int chunkMoveSpeedX = 100;
	int chunkMoveSpeedY = 0;
	int chunkMoveRightX = 16500;
	int chunkMoveLeftX = 16100;
	int boxRollSpeedX = 500;
	int boxRollSlowDownX = 800;
	int boxSpringSpeedY = 1500;
	int boxMoveLeftX = 16000;
	int boxMoveDownY = 1950;
	int trumpMoveSpeedX = 800;
	int trumpMoveSpeedY = -400;
	int fishMoveSpeedX = -1000;
	int fishMoveSpeedY = -200;
	int fishAcceSpeedX = 5000;
	int fishAcceSpeedY = 1500;
	int chunkMoveHitNumber = 3;
	int chunkShootHitNumber = 5;

	// Every member from the running script.
	void ReadFromScript();
};
